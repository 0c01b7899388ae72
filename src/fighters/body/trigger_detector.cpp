/*
 * Watches the trigger on a fighter's body and files what touches it in two lists kept in the
 * fighter's animationProgress: parts that may hurt it, and weapons it could pick up. Entry and
 * exit both pass through Ignores, then through one check for hit boxes and one for weapons. A
 * thrown weapon is reported to the weapon itself on contact.
 */
#include "fighters/body/trigger_detector.h"

#include "engine/physics/collider.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/character_control.h"
#include "fighters/lists.h"
#include "fighters/weapons/weapon.h"

namespace kb {
namespace {

bool IsHitBox(const Collider& collider) {
    return collider.object.tag == Tags::kSkill || collider.object.tag == Tags::kAttackPart;
}

}  // namespace

std::vector<Handle<Collider>>& TriggerDetector::collidingDamagedParts() const {
    return control->animationProgress->collidingDamagedParts;
}

std::vector<Handle<Collider>>& TriggerDetector::collidingFreeWeapons() const {
    return control->animationProgress->collidingFreeWeapons;
}

void TriggerDetector::WhenCreated() {
    control = object.GetInParent<CharacterControl>();
    if (control) controlGO = control->object;
}

// Without an owning fighter everything is ignored, and that is what lets the later checks use
// control untested. Otherwise the fighter's own colliders are left out.
bool TriggerDetector::Ignores(Collider& collider) const {
    return !controlGO || &collider.transform.Root().object == controlGO.Get();
}

void TriggerDetector::WhenTriggerEntered(Collider& other) {
    if (Ignores(other)) return;
    CheckCollidingBodyParts(other);
    CheckCollidingWeapons(other);
}

void TriggerDetector::WhenTriggerLeft(Collider& other) {
    if (Ignores(other)) return;
    CheckExitingBodyParts(other);
    CheckExitingWeapons(other);
}

void TriggerDetector::CheckCollidingBodyParts(Collider& collider) {
    if (IsHitBox(collider)) ListOnce(collidingDamagedParts(), collider);
}

void TriggerDetector::CheckCollidingWeapons(Collider& collider) {
    if (collider.object.tag != Tags::kWeapon) return;
    // Listed before the Weapon lookup, so even a weapon being destroyed is entered here.
    ListOnce(collidingDamagedParts(), collider);
    Weapon* weapon = collider.transform.Root().object.Get<Weapon>();
    if (!weapon || weapon->IsDestroying) return;
    // A thrown weapon does not strike a dead or knocked-down fighter; it falls through to the
    // pick-up test instead.
    if (weapon->IsThrown && !control->IsDead() && !control->isKnockDown) {
        weapon->ThrowOnHit(control.Get(), this);
    } else if (weapon->IsPickable) {
        ListOnce(collidingFreeWeapons(), collider);
    }
}

void TriggerDetector::CheckExitingBodyParts(Collider& collider) {
    if (IsHitBox(collider)) Unlist(collidingDamagedParts(), collider);
}

void TriggerDetector::CheckExitingWeapons(Collider& collider) {
    if (collider.object.tag != Tags::kWeapon) return;
    // Both lists are cleared of it without asking IsPickable, which may have changed since the
    // entry.
    Unlist(collidingDamagedParts(), collider);
    Unlist(collidingFreeWeapons(), collider);
}

}  // namespace kb
