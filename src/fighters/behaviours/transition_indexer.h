#pragma once

#include "fighters/behaviours/state_data.h"

namespace kb {

enum class TransitionConditionType {
    ATTACK,
    SUPERPUNCH,
    TOUCHING_WEAPON,
    HOLDING_WEAPON_MELEE,
    DROP_WEAPON,
    CANCEL_ANIM,
    KNOCKDOWN_UP,
    KNOCKDOWN_DOWN,
    KNOCKDOWN_END,
    KNOCKDOWN_STANDUP,
    WEAPON_ATTACK,
    WEAPON_THROW,
    SUPERWEAPON,
    GAMEOVER_TO_IDLE,
    CANCEL_WEAPON_PICKUP,
    HOLDING_WEAPON_THROW,
    FALLING_TO_LANDING
};

// Writes its index to the animator's "TransitionIndex" once all of its conditions hold.
class TransitionIndexer : public StateData {
public:
    int Index = 0;
    // Tested in order, and no further than the first that fails.
    std::vector<TransitionConditionType> transitionConditions;

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;

private:
    bool MakeTransition(CharacterControl* control, const StateInfo& stateInfo) const;
};

}  // namespace kb
