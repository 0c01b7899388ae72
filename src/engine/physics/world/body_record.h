#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"

class btCollisionShape;
class btConvexShape;
class btRigidBody;

namespace kb {

struct ColliderRecord;

// The world's view of one rigid body. While the body is dynamic, its true pose is here and the transform only shows it.
struct BodyRecord {
    explicit BodyRecord(RigidBody& owner);
    ~BodyRecord();

    bool IsDynamic() const { return simulated != nullptr; }
    // Makes the simulated body from these solid colliders.
    void Assemble(const std::vector<ColliderRecord*>& solids);
    void Dismantle();
    // A collider has been scaled, or moved within the body.
    bool IsOutOfShape() const;

    // Takes over whatever the game has written to the transform since Show.
    void AdoptTransform();
    void BeforeStep();
    void AfterStep();
    // Writes the pose that lies `blend` of the way through the last step.
    void Show(float blend);
    void Shift(Vec3 offset);

    // A kinematic body at the root of the scene may be moved by a step's hooks, and is then shown between steps too.
    void TakePose();
    void RestoreTruePose();
    void FollowStep();

    Vec3 WorldCenter() const { return position + rotation * centerOfMass; }

    Handle<RigidBody> body;
    bool changed = true;
    int depth = 0;
    Vec3 position, centerOfMass;
    Quat rotation;
    std::unique_ptr<btRigidBody> simulated;

private:
    struct Part {
        Handle<Transform> transform;
        Vec3 localPosition, scale;
        Quat localRotation;
        std::shared_ptr<btConvexShape> shape;
    };
    void Teleport();

    std::vector<Part> parts;
    std::unique_ptr<btCollisionShape> compound;
    Vec3 previousPosition, shownPosition;
    Quat previousRotation, shownRotation;
    std::uint32_t shownRevision = 0;
    bool showsRest = false;
};

}  // namespace kb
