#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

class btCollisionObject;
class btConvexShape;

namespace kb {

struct BodyRecord;

// The hull of the points, each multiplied by `scale`, with a rounded skin that lies inside it.
std::shared_ptr<btConvexShape> MakeHull(std::vector<Vec3> points, Vec3 scale);

// The world's view of one collider: its shape, and where that is.
struct ColliderRecord {
    explicit ColliderRecord(Collider& owner);
    ~ColliderRecord();

    // Catches up with the transform. False when it has not moved.
    bool Place();
    // Drops what was worked out from the collider's measurements.
    void Reshape();
    // Centred on `center`, at world scale. Its user index is the layer.
    const std::shared_ptr<btConvexShape>& Shape();

    // These need Place first.
    bool BoundsTouch(const ColliderRecord& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.z <= other.high.z && other.low.z <= high.z &&
               low.y <= other.high.y && other.low.y <= high.y;
    }
    bool Overlaps(ColliderRecord& other);
    std::optional<RayHit> Cast(Ray ray, float maxDistance);
    std::vector<Vec3> Triangles();

    Vec3 low, high;
    BodyRecord* body = nullptr;
    std::uint64_t id;
    // Counts the times it had to leave all of its triggers.
    std::uint32_t detachments = 0;
    int layer = 0;
    bool present = false;
    bool trigger = false;
    bool changed = true;
    bool movedSinceTriggers = true;
    Handle<Collider> collider;
    Vec3 center, scale{1};
    Quat rotation;
    // Stands in the world for a solid collider that no dynamic body carries.
    std::unique_ptr<btCollisionObject> fixture;
    std::shared_ptr<btConvexShape> fixtureShape;

private:
    bool IsRound() const { return form == Collider::Form::Sphere || form == Collider::Form::Capsule; }
    void Measure();

    Collider::Form form;
    std::shared_ptr<btConvexShape> shape;
    // A round shape is every point within `radius` of the segment from -halfSpine to +halfSpine.
    Vec3 localHalfSpine, halfSpine;
    float radius = 0;
    std::uint32_t revision = 0;
    bool measured = false;
};

}  // namespace kb
