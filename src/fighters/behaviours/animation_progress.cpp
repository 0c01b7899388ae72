/*
 * Answers what a fighter is doing and touching, from the lists its states and sensors share, and
 * latches its attack requests.
 */
#include "fighters/behaviours/animation_progress.h"

#include "engine/physics/collider.h"
#include "fighters/behaviours/movement.h"
#include "fighters/character_control.h"
#include "fighters/weapons/weapon.h"

namespace kb {

void AnimationProgress::WhenCreated() { control = object.Get<CharacterControl>(); }

void AnimationProgress::EveryFrame() {
    // The request is consumed as it is read, but AttackTriggered stays set until other code clears
    // it.
    if (std::exchange(control->Attack, false)) AttackTriggered = true;
}

bool AnimationProgress::IsRunning(const std::type_info& type) const {
    return std::ranges::any_of(CurrentRunningAbilities, [&](const auto& entry) {
        // Through a reference to the object, typeid gives the kind it was created as, not
        // StateData.
        const StateData& ability = *entry.first;
        return typeid(ability) == type;
    });
}

bool AnimationProgress::IsMoving() const { return IsRunning<Motion>() && control->Speed > 0.1f; }

Weapon* AnimationProgress::GetTouchingWeapon() {
    if (collidingFreeWeapons.empty()) return nullptr;
    const Handle<Collider> contact = collidingFreeWeapons.front();
    Weapon* weapon = contact ? contact->object.GetInParent<Weapon>() : nullptr;
    if (weapon && weapon->IsFree()) return weapon;
    // One stale contact goes per call, so a free weapon second in the list is found on the next
    // call.
    collidingFreeWeapons.erase(collidingFreeWeapons.begin());
    return nullptr;
}

}  // namespace kb
