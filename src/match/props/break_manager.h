#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class RigidBody;

// One piece of something that shatters. It starts hidden.
class BreakObj : public Component {
public:
    bool isBreaking = false;

    void Reset(bool active);
    Routine AddExplosionForce(Vec3 positionForce, float explosionForce, float explosionRadius, float rigidbodyMass,
                              bool useGravity);

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    Handle<RigidBody> rigid;
    Vec3 defaultLocalPosition, defaultLocalRotation;
    bool placed = false;
};

// Hides a model and throws its prepared pieces, which are its active children.
class BreakManager : public Component {
public:
    Vec3 extraPosForce{0, -0.25f, -0.1f};
    float rigidbodyMass = 0.01f;
    std::vector<Handle<BreakObj>> breakObjs;
    // The intact model.
    Handle<SceneObject> gfx;

    // A `number` of 0 or less throws every piece.
    void Break(Vec3 position, int number, float autoHide, float explosionForce, float explosionRadius, bool useGravity);
    void Reset(bool active);

    void WhenCreated() override;

private:
    Routine Shatter(Vec3 position, int number, float autoHide, float explosionForce, float explosionRadius,
                    bool useGravity);
};

}  // namespace kb
