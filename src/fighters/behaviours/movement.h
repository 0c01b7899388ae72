#pragma once

#include "engine/tween/curve.h"
#include "fighters/behaviours/state_data.h"

namespace kb {

// Standing: clears what the last action left behind, picks an idle variant, and attacks by itself.
class Idle : public StateData {
public:
    int randomIdleCount = 3;
    int randomIdleIndex = -1;  // Chosen by whichever fighter entered last.

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;

private:
    void HoldVariant(Animator& animator) const;
};

// Moves the fighter as it is steered, or along a curve.
class Motion : public StateData {
public:
    bool constant = false;
    float velocity = 0;
    Curve velocityGraph;     // Over the state's time, for a constant move.
    bool MoveOnHit = false;  // A constant move backs away from the last attacker.

    static bool IsBlocking(const CharacterControl& control);
    static bool IsPickingUp(const CharacterControl& control);

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;

private:
    void ConstantMove(CharacterControl& fighter, Animator& animator, float time) const;
    void ControlledMove(CharacterControl& fighter, Animator& animator) const;
};

// Sets the fighter's reach and attack speed, and shapes its sensors to match.
class StatsUpdate : public StateData {
public:
    float attackRange = 0;
    float attackSpeed = 0;
    float blockDistance = 1;
    float blockRadius = 0.4f;
    Vec3 colliderCenter{0, 0.5f, 0.5f};

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Only marks its state.
class CheckMovement : public StateData {};

}  // namespace kb
