/*
 * Casts a ray from a fighter's sensor and decides whether the hit counts as an obstruction. The
 * filters sort colliders by tag, by weapon and by the fighter that CharacterManager finds for
 * their root object.
 */
#include "fighters/body/collision_detector.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/weapons/weapon.h"

namespace kb {
namespace {

const CharacterControl* FighterOf(Collider& collider) {
    return CharacterManager::instance->GetCharacter(collider.transform.Root().object);
}

}  // namespace

SceneObject* CollisionDetector::GetCollidingObject(const CharacterControl& control, const SceneObject& start,
                                                   Vec3 direction, float distance, Vec3& collisionPoint) {
    // Cleared first, so the point is zero whenever null is returned.
    collisionPoint = {};
    // The direction is normalized, so its length has no effect on the reach.
    const auto hit = Physics::RayCast({start.transform.Position(), Normalized(direction)}, distance);
    if (!hit) return nullptr;
    Collider& collider = *hit->collider;
    // An ignored hit ends the query: whatever stands behind it is not examined.
    if (IsBodyPart(control, collider) || IsIgnoringCharacter(control, collider) || IsSkill(collider) ||
        IsInteract(collider) || IsObstacle(collider) || IsWeapon(collider)) {
        return nullptr;
    }
    collisionPoint = hit->point;
    return &collider.transform.Root().object;
}

bool CollisionDetector::IsBodyPart(const CharacterControl& control, Collider& collider) {
    const CharacterControl* owner = FighterOf(collider);
    // Comparing roots covers all the fighter's own colliders, provided the fighter itself is a
    // root object. Anyone's corpse counts as well.
    return &collider.transform.Root() == &control.transform || (owner && owner->IsDead());
}

bool CollisionDetector::IsIgnoringCharacter(const CharacterControl& control, Collider& collider) {
    // The tag decides before any owner is looked up, so an attack part is ignored whoever it
    // belongs to.
    if (collider.object.tag == Tags::kAttackPart) return true;
    const CharacterControl* owner = FighterOf(collider);
    return owner && (owner == &control || owner->isKnockDown || owner->IsDead());
}

bool CollisionDetector::IsSkill(const Collider& collider) { return collider.object.tag == Tags::kSkill; }
bool CollisionDetector::IsInteract(const Collider& collider) { return collider.object.tag == Tags::kInteract; }
bool CollisionDetector::IsObstacle(const Collider& collider) { return collider.object.tag == Tags::kObstacle; }
bool CollisionDetector::IsWeapon(Collider& collider) { return Weapon::IsWeapon(collider.object); }

}  // namespace kb
