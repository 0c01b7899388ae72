/*
 * Moves an animator on to another state by writing a number into its TransitionIndex parameter.
 * The conditions are tried on entry and, while the parameter is still 0, on each update; leaving
 * the state puts it back to 0 for the next one. Holds answers one condition at a time from the
 * fighter's flags, weapon and vertical speed, and from the state's normalized time.
 */
#include "fighters/behaviours/transition_indexer.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/character_control.h"
#include "fighters/lists.h"
#include "fighters/weapons/weapon.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

using enum TransitionConditionType;

// A request to attack is read here but not consumed. With one pending, ATTACK and SUPERPUNCH split
// on PrepareToSuperPunch, while WEAPON_ATTACK gives way to both the throw and the super weapon.
bool Holds(TransitionConditionType condition, CharacterControl& fighter, float time) {
    AnimationProgress& progress = *fighter.animationProgress;
    const Weapon* held = fighter.HeldWeapon();
    const bool wantsToAttack = progress.AttackTriggered;
    // A lambda, so that the rigid body is looked up just for the conditions that ask about
    // vertical speed.
    const auto rise = [&] { return fighter.RIGID_BODY().Velocity().y; };
    switch (condition) {
        case ATTACK:
            return wantsToAttack && !fighter.PrepareToSuperPunch();
        case SUPERPUNCH:
            return wantsToAttack && fighter.PrepareToSuperPunch();
        case WEAPON_ATTACK:
            return wantsToAttack && !fighter.PrepareToThrowWeapon() && !fighter.PrepareToSuperWeapon();
        case WEAPON_THROW:
            return wantsToAttack && fighter.PrepareToThrowWeapon();
        case SUPERWEAPON:
            return wantsToAttack && fighter.PrepareToSuperWeapon();
        // The one condition with a side effect: it records the weapon for later use. Conditions
        // listed ahead of it can prevent that by failing.
        case TOUCHING_WEAPON: {
            Weapon* touched = progress.GetTouchingWeapon();
            if (touched) progress.TouchingWeapon = touched;
            return touched != nullptr;
        }
        case HOLDING_WEAPON_MELEE:
            return held && held->weaponType == WeaponType::Melee;
        case HOLDING_WEAPON_THROW:
            return held && held->weaponType == WeaponType::Throw;
        // An empty hand counts as dropped too.
        case DROP_WEAPON:
            return !held || held->IsDestroying;
        case CANCEL_ANIM:
            return fighter.Speed >= 0.1f;
        case KNOCKDOWN_DOWN:
            return fighter.isKnockDown && rise() <= 0 && time >= 0.25f;
        case KNOCKDOWN_END:
            return fighter.isKnockDown && rise() <= 0.15f && time >= 0.5f;
        case KNOCKDOWN_STANDUP:
            return fighter.isKnockDown && time >= fighter.KnockdownTime();
        case FALLING_TO_LANDING:
            return rise() <= 0.1f;
        case GAMEOVER_TO_IDLE:
            return GameStateManager::CurrentState() == GameState::Idle ||
                   GameStateManager::CurrentState() == GameState::Init;
        // Conditions with no case of their own, such as KNOCKDOWN_UP, never hold a transition
        // back.
        default:
            return true;
    }
}

}  // namespace

void TransitionIndexer::OnEnter(CharacterState& state, Animator& animator, const StateInfo& stateInfo) {
    // Drawn before the first test, because KNOCKDOWN_STANDUP compares normalized time with it. A
    // draw of 5 gives 1.0.
    if (IsListed(transitionConditions, KNOCKDOWN_STANDUP)) {
        state.characterControl->SetKnockdownTime(static_cast<float>(GameRandom().Range(5, 10)) * 0.2f);
    }
    if (MakeTransition(state.characterControl.Get(), stateInfo)) {
        animator.SetInteger(HashOf(TransitionParameter::TransitionIndex), Index);
    }
}

void TransitionIndexer::UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) {
    const int parameter = HashOf(TransitionParameter::TransitionIndex);
    // 0 means that nothing has been chosen, so an index written earlier, by this behaviour or
    // another, is not overwritten.
    if (animator.GetInteger(parameter) == 0 && MakeTransition(state.characterControl.Get(), stateInfo)) {
        animator.SetInteger(parameter, Index);
    }
}

void TransitionIndexer::OnExit(CharacterState&, Animator& animator, const StateInfo&) {
    animator.SetInteger(HashOf(TransitionParameter::TransitionIndex), 0);
}

bool TransitionIndexer::MakeTransition(CharacterControl* control, const StateInfo& stateInfo) const {
    if (!control || !control->animationProgress) return false;
    // An empty list holds at once, which makes the transition unconditional.
    return std::ranges::all_of(transitionConditions,
                               [&](auto condition) { return Holds(condition, *control, stateInfo.normalizedTime); });
}

}  // namespace kb
