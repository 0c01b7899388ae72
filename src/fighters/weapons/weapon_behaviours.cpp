/*
 * Ties weapon actions to moments in a fighter's animation states. Picking up and throwing wait
 * until the state's normalized time has passed their timing and then act on the weapon, while
 * WeaponHandle runs its start and end steps on entering and leaving.
 */
#include "fighters/weapons/weapon_behaviours.h"

#include "engine/anim/animator.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/character_control.h"
#include "fighters/weapons/weapon.h"

namespace kb {

void WeaponPickup::UpdateAbility(CharacterState& state, Animator&, const StateInfo& stateInfo) {
    CharacterControl& fighter = *state.characterControl;
    // Updates go on after the timing has passed, so the check for a held weapon keeps this to one
    // pickup per state.
    if (stateInfo.normalizedTime <= PickUpTiming || fighter.HeldWeapon()) return;
    Weapon* touched = fighter.animationProgress->TouchingWeapon.Get();
    // The weapon may have been taken, reserved or destroyed since it was touched, so it is asked
    // again at this moment.
    if (touched && touched->IsFree()) touched->PickUp(fighter);
}

void WeaponPickup::OnExit(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->animationProgress->collidingFreeWeapons.clear();
}

void WeaponThrow::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    fighter.Attack = fighter.animationProgress->AttackTriggered = false;
    fighter.AimAtNearestUnit();
}

void WeaponThrow::UpdateAbility(CharacterState& state, Animator&, const StateInfo& stateInfo) {
    CharacterControl& fighter = *state.characterControl;
    // The order matters: the preparation is not tried before the timing, and ThrowWeapon needs a
    // weapon that has an owner.
    if (stateInfo.normalizedTime > ThrowTiming && fighter.PrepareToThrowWeapon()) fighter.HeldWeapon()->ThrowWeapon();
}

void WeaponThrow::OnExit(CharacterState&, Animator& animator, const StateInfo&) {
    animator.SetBool(HashOf(TransitionParameter::Attack), false);
}

void WeaponHandle::OnEnter(CharacterState& state, Animator&, const StateInfo&) { HandleStart(*state.characterControl); }

void WeaponHandle::OnExit(CharacterState& state, Animator&, const StateInfo&) { HandleEnd(*state.characterControl); }

}  // namespace kb
