#pragma once

#include "fighters/behaviours/state_data.h"

namespace kb {

class Hit : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// The fighter counts as knocked back for as long as the state lasts.
class KnockBack : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Takes the fighter's feet from under it, and picks how it will get up.
class KnockDown : public StateData {
public:
    int randomKnockdownCount = 2;

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// The knock-down ends with the state.
class KnockDown_StandUp : public StateData {
public:
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

class ResetState : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// For a fighter that drops back into the arena: it falls, and owes its fate to nobody.
class SwitchAnimator : public StateData {
public:
    float SwitchTiming = 0;
    std::vector<std::shared_ptr<const StateGraph>> TargetAnimators;

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Belongs on no state: every operation throws.
class Upgrade : public StateData {
public:
    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// These only mark their states, for AnimationProgress::IsRunning.
class KnockDown_Down : public StateData {};
class Immortal : public StateData {};
class RestartAI : public StateData {};

}  // namespace kb
