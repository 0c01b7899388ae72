#pragma once

#include "fighters/behaviours/state_data.h"

namespace kb {

// Takes the touched weapon part of the way through its state.
class WeaponPickup : public StateData {
public:
    float PickUpTiming = 0;

    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Aims as its state begins, and lets fly part of the way through.
class WeaponThrow : public StateData {
public:
    float ThrowTiming = 0;

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Marks a state in which a weapon is carried.
class WeaponHandle : public StateData {
public:
    virtual void HandleStart(CharacterControl&) {}
    virtual void HandleEnd(CharacterControl&) {}

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

}  // namespace kb
