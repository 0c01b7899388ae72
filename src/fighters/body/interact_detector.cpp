/*
 * Adds living opponents that enter the reach trigger to the collidingUnits list of the fighter
 * above it in the hierarchy.
 */
#include "fighters/body/interact_detector.h"

#include "engine/physics/collider.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/character_control.h"
#include "fighters/lists.h"

namespace kb {

void InteractDetector::WhenCreated() { control = object.GetInParent<CharacterControl>(); }

void InteractDetector::CheckCollidingUnits(Collider& collider) {
    const CharacterControl* other = collider.transform.Root().object.Get<CharacterControl>();
    // Another fighter is recognised just when its CharacterControl sits on the collider's root
    // object. Death is tested at entry, not afterwards.
    if (!control || !other || other == control.Get() || other->IsDead()) return;
    ListOnce(control->animationProgress->collidingUnits, other->object);
}

void InteractDetector::CheckExitingUnits(Collider& collider) {
    if (control) Unlist(control->animationProgress->collidingUnits, collider.object);
}

}  // namespace kb
