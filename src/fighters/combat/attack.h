#pragma once

#include "fighters/attack_part.h"
#include "fighters/behaviours/state_data.h"

namespace kb {

class AttackInfo;

// One kind of blow. While its state runs it keeps an attack record open, armed for the hit window.
// Times are fractions of the state.
class Attack : public StateData {
public:
    float StartAttackTime = 0;
    float EndAttackTime = 0;
    std::vector<AttackPartType> AttackParts;  // Only the first hits fighters.
    int MaxHits = 0;
    bool isKnockback = false;
    bool resetAttackCount = false;
    float ComboStartTime = 0;
    float ComboEndTime = 0;
    // The impulse on the ragdoll of a fighter that it kills, along the attacker's axes.
    float ForwardForce = 0;
    float RightForce = 0;
    float UpForce = 0;
    bool isKnockdown = false;
    float KNForwardForce = 0;
    float KNUpForce = 0;
    bool isSuperPunch = false;
    bool isSuperWeapon = false;
    bool isPowerUp = false;
    bool lockDirection = false;
    bool blockDamageWhenCast = false;

    bool IsSpecial() const { return isSuperPunch || isSuperWeapon || isPowerUp; }

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;

private:
    void RegisterAttack(CharacterControl& fighter);
    void DeregisterAttack(CharacterControl& fighter) const;
    void CheckCombo(CharacterControl& fighter, Animator& animator, float time) const;
    void ClearAttack(const CharacterControl& control) const;
    void ShowSpecial(CharacterControl& fighter) const;
    // Whether the record is of this attack, still open, and either the fighter's own or nobody's any more.
    bool ShouldClose(const Handle<AttackInfo>& info, const CharacterControl& fighter) const;
};

// Picks which variant of an attack animation plays, from 1 up.
class RandomAttack : public StateData {
public:
    int AttackCount = 5;
    int FixedAttackIndex = 2;  // Below 1, any.

    void OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
    void OnExit(CharacterState& state, Animator& animator, const StateInfo& stateInfo) override;
};

// Sets the trigger "DoAttack1" or "DoAttack2" as its state is entered.
class AttackRandomAnimation : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo& stateInfo) override;
};

}  // namespace kb
