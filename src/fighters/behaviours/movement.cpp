/*
 * Covers the states in which a fighter stands or moves, and the one that sets its reach. Idle
 * clears leftover flags and may start an attack, Motion turns Speed or a curve into movement, and
 * StatsUpdate shapes the sensors. What belongs to one fighter is kept in its CharacterControl,
 * since several fighters can enter the same state object.
 */
#include "fighters/behaviours/movement.h"

#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/body/collider_spheres.h"
#include "fighters/character_control.h"
#include "fighters/combat/damage_data.h"
#include "fighters/weapons/weapon_behaviours.h"

namespace kb {
namespace {

constexpr ParameterId kSpeed = "Speed";
constexpr float kDampTime = 0.1f;
constexpr float kStandingSpeed = 0.1f;

}  // namespace

void Idle::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    fighter.Attack = fighter.isKnockBack = fighter.lockDirector = fighter.isDamageBlocked = false;
    // Undoes KnockDown, which made this collider a trigger.
    fighter.groundCollider->SetTrigger(false);
    animator.SetBool(HashOf(TransitionParameter::Attack), false);
    animator.SetFloat(kSpeed, 0);
    // With one variant or none the index is -1, and HoldVariant then leaves the animator's
    // parameter alone.
    randomIdleIndex = randomIdleCount > 1 ? GameRandom().Range(0, randomIdleCount) : -1;
    HoldVariant(animator);
}

void Idle::UpdateAbility(CharacterState& state, Animator& animator, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    if (fighter.autoAttack && fighter.Speed < kStandingSpeed) fighter.CheckAutoAttack();
    HoldVariant(animator);
}

void Idle::HoldVariant(Animator& animator) const {
    if (randomIdleIndex < 0) return;
    // A damped write covers only part of the way, so it is repeated on every update. The step is a
    // fixed 0.02, which ties the blend to the number of updates rather than to the frame time.
    animator.SetFloat(HashOf(TransitionParameter::RandomMotion), static_cast<float>(randomIdleIndex), kDampTime, 0.02f);
}

bool Motion::IsBlocking(const CharacterControl& control) { return !control.COLLISION_DATA()->FrontObjs.empty(); }

bool Motion::IsPickingUp(const CharacterControl& control) {
    return control.animationProgress->IsRunning<WeaponPickup>();
}

void Motion::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->animationProgress->LatestMoveForward = this;
}

void Motion::UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) {
    CharacterControl& fighter = *state.characterControl;
    // If two Motion states run at once, as during a blend, only the one entered last moves the
    // fighter; otherwise both would push it in the same frame.
    if (fighter.animationProgress->LatestMoveForward != this) return;
    if (constant) {
        ConstantMove(fighter, animator, stateInfo.normalizedTime);
    } else if (!fighter.isKnockDown && !fighter.isKnockBack && !fighter.IsBelowTheFloor()) {
        // Nobody runs in the air: steered back at the island, a falling fighter would slide down its side.
        ControlledMove(fighter, animator);
    }
    fighter.Rotate();
}

void Motion::ConstantMove(CharacterControl& fighter, Animator& animator, float time) const {
    const CharacterControl* attacker = MoveOnHit ? fighter.DAMAGE_DATA()->Attacker.Get() : nullptr;
    // The fighter faces its attacker while the velocity is negated, so a velocity of 3 becomes -3
    // and it slides backwards. Without an attacker it keeps its direction and the plain velocity.
    if (attacker) fighter.Director = Normalized(fighter.GroundOffsetTo(attacker->transform.Position()));
    fighter.Move(attacker ? -velocity : velocity, velocityGraph.Evaluate(time));
    animator.SetFloat(kSpeed, 0);
}

void Motion::ControlledMove(CharacterControl& fighter, Animator& animator) const {
    const bool blocked = IsBlocking(fighter);
    // A blocked fighter, one picking up a weapon and one at 0.1 or less all count as standing. The
    // 0 is still passed on below, so that both the movement and the animation come to rest.
    const float speed = !blocked && fighter.Speed > kStandingSpeed && !IsPickingUp(fighter) ? fighter.Speed : 0;
    fighter.MoveVelocity(velocity, speed);
    animator.SetFloat(kSpeed, speed, kDampTime, Time::Delta());

    // The player attacks whoever is in the way.
    if (blocked && fighter.Playable && fighter.autoAttack && fighter.OnControl) {
        // The list cannot be empty here, as `blocked` says so, but its first handle may be. Only
        // that first contact counts: a fighter listed behind an obstacle starts no attack.
        const Handle<Collider> blocker = fighter.COLLISION_DATA()->FrontObjs.front();
        if (blocker && blocker->object.tag == Tags::kUnit) fighter.Attack = true;
    }
}

void StatsUpdate::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    // The sensor reaches a little past the attack: a range of 1 gives a radius of 1.15.
    fighter.interactCollider->SetRadius(attackRange + 0.15f);
    fighter.AttackRange = attackRange;
    fighter.AttackSpeed = attackSpeed;
    // The centre moves out with the length: a blockDistance of 1 puts it at z 0.5, one of 2 at z
    // 1.
    colliderCenter.z = blockDistance * 0.5f;
    CapsuleCollider& front = *fighter.COLLISION_DATA()->collider;
    front.SetHeight(blockDistance);
    front.SetRadius(blockRadius);
    front.SetCenter(colliderCenter);
}

}  // namespace kb
