/*
 * Captures the rest pose of a joint at creation and measures how far its origin has since strayed
 * from the pin.
 */
#include "engine/physics/joint.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/world/physics_world.h"

namespace kb {

float Joint::Gap() const {
    // Without a connected body the rest position is already a world point.
    const Vec3 pin = connectedBody ? connectedBody->transform.TransformPoint(restPosition) : restPosition;
    return glm::distance(pin, transform.Position());
}

void Joint::WhenCreated() {
    restPosition = transform.Position();
    restRotation = transform.Rotation();
    if (connectedBody) {
        const Transform& holder = connectedBody->transform;
        // Read locally where possible: a figure can be created while it is scaled to nothing.
        restPosition =
            transform.Parent() == &holder ? transform.LocalPosition() : holder.InverseTransformPoint(restPosition);
        // Relative to the holder: turned 30 degrees, with the limb at 50 about the same axis, it
        // leaves 20.
        restRotation = glm::conjugate(holder.Rotation()) * restRotation;
    }
    PhysicsWorld::Current().Register(*this);
}

void Joint::WhenEnabled() { PhysicsWorld::Current().NoteChange(); }

void Joint::WhenDisabled() { PhysicsWorld::Current().NoteChange(); }

}  // namespace kb
