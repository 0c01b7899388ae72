#pragma once

// The behaviours of the walk controller, the second animator that steers a rival.

#include "fighters/behaviours/state_data.h"

namespace kb {

// Sends the fighter on to the state that suits what it is heading for.
class SendPathfindingAgent : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Stands still while one search, for a weapon, an item or a fighter, runs its course.
class AIFindTarget : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Walks into reach of the target, and turns on whoever gets in the way.
class AIWalking : public StateData {
public:
    // The living fighter in the way, if any. It looks four times a second, and answers null in between.
    static CharacterControl* IsBlocking(CharacterControl& control);

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Walks to a weapon or an item, for five seconds at most.
class AIMoveToWeapon : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Asks for a new target when the present one is out of the fight, or has gone unhit for too long.
class AITriggerAttack : public StateData {
public:
    bool isActive = true;

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

}  // namespace kb
