#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;

// Finds what stands in a fighter's way.
class CollisionDetector : public Component {
public:
    // The root of the first thing that the ray meets, unless that is something a fighter would walk through.
    static SceneObject* GetCollidingObject(const CharacterControl& control, const SceneObject& start, Vec3 direction,
                                           float distance, Vec3& collisionPoint);

    static bool IsBodyPart(const CharacterControl& control, Collider& collider);
    static bool IsIgnoringCharacter(const CharacterControl& control, Collider& collider);
    static bool IsSkill(const Collider& collider);
    static bool IsInteract(const Collider& collider);
    static bool IsObstacle(const Collider& collider);
    static bool IsWeapon(Collider& collider);
};

}  // namespace kb
