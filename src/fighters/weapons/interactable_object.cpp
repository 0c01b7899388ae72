/*
 * Pickups that work on touch: a trigger contact is checked for a fit fighter and then passed to
 * Interacting, which the health and weapon kinds extend. The base step hides the pickup and marks
 * it used until Active is called.
 */
#include "fighters/weapons/interactable_object.h"

#include "engine/physics/collider.h"
#include "fighters/character_control.h"
#include "foundation/object_pool.h"
#include "match/game_core_manager.h"

namespace kb {

void InteractableObject::WhenCreated() {
    autoDestroy = object.Get<AutoDestroyer>();
    tf = transform;
}

void InteractableObject::WhenTriggerEntered(Collider& other) {
    if (!interacted && other.object.tag == Tags::kUnit) CheckCollidingBodyParts(other);
}

void InteractableObject::CheckCollidingBodyParts(Collider& collider) {
    CharacterControl* fighter = collider.object.Get<CharacterControl>();
    // A dead or knocked down fighter does not use the pickup up, so a later entry can still
    // succeed.
    if (fighter && !fighter->IsDead() && !fighter->isKnockDown) Interacting(*fighter);
}

void InteractableObject::Interacting(CharacterControl&) {
    if (autoDestroy) autoDestroy->SetEnabled(true);
    interacted = true;
    if (gfx) gfx->SetActive(false);
}

void InteractableObject::Active() {
    interacted = false;
    if (gfx) gfx->SetActive(true);
}

void ItemHealthObject::Interacting(CharacterControl& control) {
    // The base runs first, so the pickup already counts as used when the effect starts.
    InteractableObject::Interacting(control);
    control.BuffHeal(healing);
}

void ItemWeaponObject::Interacting(CharacterControl& control) {
    InteractableObject::Interacting(control);
    GameCoreManager::SpawnWeaponImmediate(weapon, control.transform.Position());
}

}  // namespace kb
