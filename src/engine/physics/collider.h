#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class RigidBody;
struct ColliderRecord;

// A shape on its object's layer, scaled with its transform. It belongs to the nearest rigid body on or above its
// object; with none it stands fixed. Switch it with SetEnabled.
//
// A trigger stops nothing: the components of both objects hear WhenTriggerEntered and WhenTriggerLeft. A collider that
// is disabled, destroyed, reparented or moved to another layer leaves what it was in. Those exits come with the next
// step or frame, never inside the call that caused them.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { Change(trigger, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }
    // Two surfaces grip with the geometric mean of their frictions. A body takes that of its first solid collider.
    float Friction() const { return friction; }
    void SetFriction(float value) { Change(friction, value); }

    RigidBody* AttachedBody() const;
    // The surface in world space, three corners for each triangle; cross(b - a, c - a) points outward.
    std::vector<Vec3> Triangles() const;

    void WhenEnabled() override;
    void WhenDisabled() override { Detach(); }
    void WhenDestroyed() override;
    void WhenParentChanged() override { Detach(); }
    void WhenLayerChanged() override { Detach(); }

protected:
    enum class Form { Sphere, Capsule, Box, Convex };
    Collider(Form ownForm, Vec3 ownCenter) : form(ownForm), center(ownCenter) {}

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }

private:
    friend class RigidBody;
    friend struct ColliderRecord;
    void MarkChanged();
    void Detach();

    ColliderRecord* record = nullptr;
    Form form;
    Vec3 center;
    float friction = 0.6f;
    bool trigger = false;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float ownRadius = 0.5f, Vec3 ownCenter = {})
        : Collider(Form::Sphere, ownCenter), radius(ownRadius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    float radius;
};

// The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float ownRadius = 0.5f, float ownHeight = 2, Vec3 ownCenter = {}, Axis along = Axis::Y)
        : Collider(Form::Capsule, ownCenter), radius(ownRadius), height(ownHeight), direction(along) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }
    Axis Direction() const { return direction; }

private:
    float radius, height;
    Axis direction;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 ownSize = Vec3{1}, Vec3 ownCenter = {}) : Collider(Form::Box, ownCenter), size(ownSize) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

private:
    Vec3 size;
};

// The convex hull of some points. Make a floor at least 0.5 thick, or fast bodies can pass through it.
class ConvexCollider final : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> corners = {}) : Collider(Form::Convex, {}), points(std::move(corners)) {}

    const std::vector<Vec3>& Points() const { return points; }

private:
    std::vector<Vec3> points;
};

}  // namespace kb
