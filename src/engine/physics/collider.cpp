/*
 * Links colliders to their records in the physics world. Changes only mark the record and notify
 * the world, and do nothing before a record exists.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/world/collider_record.h"
#include "engine/physics/world/physics_world.h"

namespace kb {

RigidBody* Collider::AttachedBody() const {
    // Starts at the collider's own object. A disabled body is passed over, so an enabled one
    // further up takes the collider.
    for (const Transform* node = &transform; node; node = node->Parent()) {
        RigidBody* body = node->object.Get<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

std::vector<Vec3> Collider::Triangles() const {
    // A temporary record lets this work for a collider that was never registered.
    ColliderRecord sketch(const_cast<Collider&>(*this));
    sketch.Place();
    return sketch.Triangles();
}

void Collider::WhenEnabled() {
    // Enabling again reuses the record.
    if (!record) record = &PhysicsWorld::Current().Register(*this);
    MarkChanged();
}

void Collider::WhenDestroyed() {
    // The last moment at which the others can be told who has left.
    Detach();
    if (record) PhysicsWorld::Current().ReleaseDetached();
}

void Collider::MarkChanged() {
    if (!record) return;
    record->changed = true;
    PhysicsWorld::Current().NoteChange();
}

void Collider::Detach() {
    if (!record) return;
    ++record->detachments;
    PhysicsWorld::Current().NoteDetachment();
    MarkChanged();
}

}  // namespace kb
