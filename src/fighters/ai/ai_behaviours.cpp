/*
 * Animator state behaviours that drive a fighter's AI: picking the next step, searching for a
 * target, walking to it, fetching a pickup and looking for a new target after a while. They steer
 * the controller through bools, which are set when a state is done and cleared in OnExit so that
 * they do not fire again on the next visit. What they share is in AIProgress: the target, its kind
 * and the elapsedChangeTarget timer, which fetching and attacking both use and therefore both
 * reset.
 */
#include "fighters/ai/ai_behaviours.h"

#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "fighters/ai/ai_controller.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/body/collider_spheres.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "match/arena/environment_manager.h"

namespace kb {
namespace {

using enum AI_Walk_Transitions;

constexpr float kArrivalDistance = 0.2f;
// How much Time::Delta may add up before a pickup is given up.
constexpr float kLongestFetch = 5;

bool IsFetching(const AIProgress& ai) {
    return ai.AITargetType == AITargetType::Weapon || ai.AITargetType == AITargetType::Item;
}

AI_Walk_Transitions NextStep(const CharacterControl& fighter) {
    // Playable is tested first, so such a fighter walks whatever its target type. Any type that is
    // neither a player nor a pickup leads to a new search.
    if (fighter.Playable || fighter.aiProgress->AITargetType == AITargetType::Player) return start_walking;
    return IsFetching(*fighter.aiProgress) ? start_move_to_item : start_finding;
}

// Takes a search's answer, unless the seeker has died meanwhile, and lets the walk controller move on.
template <class Found>
auto AnswerWith(void (AIProgress::*take)(Handle<Found>), CharacterControl& seeker, Animator& walk) {
    // The answer may come after this call has returned, so it keeps handles to the fighter and the
    // animator, not references.
    return [take, fighter = Handle(&seeker), animator = Handle(&walk)](Handle<Found> found) {
        if (!fighter->IsDead()) ((*fighter->aiProgress).*take)(found);
        // Set even for a dead seeker, whose answer is dropped, so that the controller is not left
        // waiting in the search.
        animator->SetBool(HashOf(end_finding), true);
    };
}

Routine ChooseSearch(CharacterControl& fighter, Animator& animator) {
    const Vec3 position = fighter.transform.Position();
    // With rateToFindItem at 0.4 and even draws, an unarmed, hurt fighter looks for a weapon 20%
    // of the time, an item 20% and a character 60%. At full health the item's share goes to
    // characters.
    if (GameRandom().Value() <= fighter.aiProgress->rateToFindItem) {
        EnvironmentManager& arena = *EnvironmentManager::Instance;
        // The draw comes before the weapon test, so an armed fighter uses one up too; swapping
        // them would change the sequence of GameRandom draws.
        if (GameRandom().Value() <= 0.5f && !fighter.HeldWeapon()) {
            const WeaponType kind = GameRandom().Value() < 0.5f ? WeaponType::Melee : WeaponType::Throw;
            return arena.GetFreeWeapon(kind, position, AnswerWith(&AIProgress::TargetToWeapon, fighter, animator));
        }
        if (fighter.template_->HpPercent() < 1) {
            return arena.GetFreeItem(position, AnswerWith(&AIProgress::TargetToItem, fighter, animator));
        }
    }
    return CharacterManager::instance->GetRandomCharacter(fighter,
                                                          AnswerWith(&AIProgress::ChangeTarget, fighter, animator));
}

// Steers, and tells whether the weapon or item is reached or has gone.
bool StepTowardsPickup(CharacterControl& fighter) {
    AIProgress& ai = *fighter.aiProgress;
    // Callers check IsFetching first, because anything that is not a weapon is taken for an item
    // here.
    if (ai.AITargetType == AITargetType::Weapon) {
        fighter.aiController->WalkStraightToWeapon();
        return ai.AIDistanceToWeapon() <= kArrivalDistance;
    }
    fighter.aiController->WalkStraightToItem();
    return ai.AIDistanceToItem() <= kArrivalDistance;
}

}  // namespace

void SendPathfindingAgent::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    animator.SetBool(HashOf(NextStep(*state.characterControl)), true);
}

void SendPathfindingAgent::OnExit(CharacterState&, Animator& animator, const StateInfo&) {
    // Clears all three, as the one that OnEnter chose is not remembered.
    for (const auto step : {start_walking, start_move_to_item, start_finding}) animator.SetBool(HashOf(step), false);
}

void AIFindTarget::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    // Stops the fighter before the search starts, as the answer may take a while.
    fighter.Speed = 0;
    fighter.StartRoutine(ChooseSearch(fighter, animator));
}

void AIFindTarget::OnExit(CharacterState&, Animator& animator, const StateInfo&) {
    animator.SetBool(HashOf(end_finding), false);
}

CharacterControl* AIWalking::IsBlocking(CharacterControl& control) {
    float& lastCheck = control.aiProgress->lastBlockCheck;
    // Looks at most four times a second for each fighter. Between looks it also returns null, so
    // null does not prove that the way is clear.
    if (Time::Now() - lastCheck < 0.25f) return nullptr;
    lastCheck = Time::Now();
    for (const auto& collider : control.COLLISION_DATA()->FrontObjs) {
        // Entries may be null, and a collider that yields no character is passed over, as is a
        // dead fighter.
        CharacterControl* blocker = collider ? CharacterManager::instance->GetCharacter(collider->object) : nullptr;
        if (blocker && !blocker->IsDead()) return blocker;
    }
    return nullptr;
}

void AIWalking::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    state.characterControl->aiController->WalkStraightToTarget();
}

void AIWalking::UpdateAbility(CharacterState& state, Animator&, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    // Leaves Speed and heading untouched while a knock, an attack or one of the other conditions
    // is in force.
    if (fighter.IsDead() || fighter.isKnockBack || fighter.isKnockDown || fighter.OnControl || fighter.Attack) return;
    AIProgress& ai = *fighter.aiProgress;
    CharacterControl* blocker = nullptr;
    if (ai.TargetIsNullOrDead()) {
        fighter.Speed = 0;
    } else {
        blocker = IsBlocking(fighter);
        fighter.aiController->WalkStraightToTarget();
        // A living fighter in the way becomes the new target if this one is moving. If the blocker
        // is already the target, the fighter stops below instead.
        if (blocker && blocker != ai.ccTarget.Get() && fighter.animationProgress->IsMoving()) {
            return ai.ChangeTarget(blocker);
        }
    }
    // Comes after WalkStraightToTarget so that stopping has the last word on Speed, either within
    // AttackRange or behind a blocker.
    if (ai.AIDistanceToTarget() <= fighter.AttackRange || blocker) fighter.Speed = 0;
}

void AIMoveToWeapon::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    if (fighter.aiProgress->AITargetType == AITargetType::Weapon) fighter.aiController->WalkStraightToWeapon();
    if (fighter.aiProgress->AITargetType == AITargetType::Item) fighter.aiController->WalkStraightToItem();
}

void AIMoveToWeapon::UpdateAbility(CharacterState& state, Animator& animator, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    // The timer stands still during a knock, so that time does not count towards giving up.
    if (fighter.isKnockBack || fighter.isKnockDown) return;
    AIProgress& ai = *fighter.aiProgress;
    // The order matters: StepTowardsPickup does the steering, so it must run on each update before
    // the time limit is looked at. A target that is not a pickup skips it and ends the state at
    // once.
    if (IsFetching(ai) && !StepTowardsPickup(fighter) && ai.elapsedChangeTarget < kLongestFetch) {
        ai.elapsedChangeTarget += Time::Delta();
        return;
    }
    // Reset for AITriggerAttack, which counts with the same field.
    ai.elapsedChangeTarget = 0;
    animator.SetBool(HashOf(end_move_to_item), true);
    fighter.Speed = 0;
}

void AIMoveToWeapon::OnExit(CharacterState& state, Animator& animator, const StateInfo&) {
    // Let go on every exit, whether or not the weapon was reached.
    state.characterControl->aiProgress->weaponTarget = nullptr;
    animator.SetBool(HashOf(end_move_to_item), false);
}

void AITriggerAttack::OnEnter(CharacterState& state, Animator&, const StateInfo&) {
    // A fetch that was cut short can leave time on the shared timer, which would shorten the wait
    // here.
    state.characterControl->aiProgress->elapsedChangeTarget = 0;
}

void AITriggerAttack::UpdateAbility(CharacterState& state, Animator& animator, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    if (!isActive || fighter.Playable || fighter.IsDead()) return;
    AIProgress& ai = *fighter.aiProgress;
    // Keeps the present target while it lives and its time lasts. With timeToChangeTarget at 3, a
    // new search starts once 3 seconds have been counted, or at once if the target dies.
    if (!ai.TargetIsNullOrDead() && ai.elapsedChangeTarget < ai.timeToChangeTarget) {
        ai.elapsedChangeTarget += Time::Delta();
        return;
    }
    ai.elapsedChangeTarget = 0;
    animator.SetBool(HashOf(start_finding), true);
    // Drops any attack still asked for; AIWalking::UpdateAbility does nothing while Attack is set.
    fighter.Attack = false;
}

void AITriggerAttack::OnExit(CharacterState&, Animator& animator, const StateInfo&) {
    animator.SetBool(HashOf(start_finding), false);
}

}  // namespace kb
