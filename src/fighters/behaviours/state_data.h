#pragma once

#include <memory>
#include <vector>

#include "engine/anim/state_graph.h"

namespace kb {

class CharacterControl;
class CharacterState;

// One thing that a fighter does while it is in an animator state. An asset is shared by every fighter whose graph
// lists it, so whatever belongs to one fighter lives on that fighter.
class StateData : public std::enable_shared_from_this<StateData> {
public:
    virtual ~StateData() = default;
    virtual void OnEnter(CharacterState&, Animator&, const StateInfo&) {}
    virtual void UpdateAbility(CharacterState&, Animator&, const StateInfo&) {}
    virtual void OnExit(CharacterState&, Animator&, const StateInfo&) {}
};

// Runs a state's behaviours in order, and keeps the fighter's count of which are running.
class CharacterState : public StateBehaviour {
public:
    using Abilities = std::vector<std::shared_ptr<StateData>>;

    explicit CharacterState(Abilities abilities = {}) : ListAbilityData(std::move(abilities)) {}

    Handle<CharacterControl> characterControl;
    Abilities ListAbilityData;

    void OnStateEnter(Animator& animator, const StateInfo& stateInfo) override;
    void OnStateUpdate(Animator& animator, const StateInfo& stateInfo) override;
    void OnStateExit(Animator& animator, const StateInfo& stateInfo) override;
};

}  // namespace kb
