/*
 * Keeps what a fighter is heading for, measures the ground distance to it, and spends up to three
 * one-time power-ups during play. Choosing a goal sets its handle and AITargetType together. The
 * distance methods double as validity checks, and drop a goal that has gone. A distance of 0 can
 * therefore mean arrival or no goal, and AITargetType tells the two apart.
 */
#include "fighters/ai/ai_progress.h"

#include "engine/core/frame_time.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/lists.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "match/game_state_manager.h"

namespace kb {

void AIProgress::WhenCreated() { control = object.GetInParent<CharacterControl>(); }

void AIProgress::HeadFor(kb::AITargetType type) {
    AITargetType = type;
    lastBlockCheck = Time::Now();
}

// Choosing a fighter drops the weapon and the item, but choosing one of those leaves target and
// ccTarget as they were. A dead fighter counts as none: the type is still Player, and the next
// AIDistanceToTarget turns it to None.
void AIProgress::ChangeTarget(Handle<CharacterControl> fighter) {
    weaponTarget = nullptr;
    itemTarget = nullptr;
    HeadFor(AITargetType::Player);
    const bool alive = fighter && !fighter->IsDead();
    target = alive ? &fighter->object : nullptr;
    ccTarget = alive ? fighter : nullptr;
    if (alive && fighter->Playable) ListOnce(CharacterManager::TargetOnMain(), control);
}

void AIProgress::TargetToWeapon(Handle<Weapon> weapon) {
    weaponTarget = weapon;
    HeadFor(AITargetType::Weapon);
}

void AIProgress::TargetToItem(Handle<InteractableObject> item) {
    itemTarget = item;
    HeadFor(AITargetType::Item);
}

float AIProgress::AIDistanceToTarget() {
    if (ccTarget && !ccTarget->IsDead()) return glm::length(control->GroundOffsetTo(ccTarget->transform.Position()));
    // The type is reset whatever it was, so a call without a living target also ends a walk to a
    // weapon or an item.
    AITargetType = AITargetType::None;
    target = nullptr;
    ccTarget = nullptr;
    return 0;
}

float AIProgress::AIDistanceToWeapon() {
    if (weaponTarget && weaponTarget->IsFree()) {
        return glm::length(control->GroundOffsetTo(weaponTarget->transform.Position()));
    }
    AITargetType = AITargetType::None;
    weaponTarget = nullptr;
    return 0;
}

float AIProgress::AIDistanceToItem() {
    if (itemTarget && !itemTarget->interacted) {
        return glm::length(control->GroundOffsetTo(itemTarget->transform.Position()));
    }
    AITargetType = AITargetType::None;
    itemTarget = nullptr;
    return 0;
}

bool AIProgress::TargetIsNullOrDead() const {
    // Stricter than AIDistanceToTarget, which still measures the way to a living target that is
    // knocked down.
    return !target || !ccTarget || ccTarget->IsDead() || ccTarget->IsFallingOut() || ccTarget->isKnockDown;
}

void AIProgress::AfterFrame() {
    if (GameStateManager::CurrentState() != GameState::Play || control->IsDead() || control->isKnockDown) return;
    if (isBuffDamage && control->animationProgress->collidingUnits.size() > 2) {
        control->BuffDamage();
        isBuffDamage = false;
    }
    // Health is read afresh for each test, so a single blow from 0.7 down to 0.2 can bring the
    // shield and the heal in the same frame.
    if (isBuffShield && control->template_->HpPercent() < 0.6f) {
        control->BuffShield();
        isBuffShield = false;
    }
    if (isBuffHealth && control->template_->HpPercent() < 0.3f) {
        control->BuffHeal(-1);
        isBuffHealth = false;
    }
}

}  // namespace kb
