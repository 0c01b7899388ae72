#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class RigidBody;

struct AngleRange {
    float min = 0, max = 0;
};

// A swing-twist joint that pins the origin of its object's rigid body to another body. The limb lies along its own y.
// Angles are degrees from the pose that the two have when the joint is created. It costs nothing while its own body is
// kinematic. The two bodies never collide with each other.
class Joint final : public Component {
public:
    // Empty pins the body to the world.
    Handle<RigidBody> connectedBody;
    AngleRange swingX{-45, 45};
    AngleRange swingZ{-45, 45};
    AngleRange twist{-20, 20};
    // The torque that resists turning, in newton metres for each kilogram of the limb. It brings a ragdoll to rest.
    float friction = 0.05f;
    // After each step, closes whatever gap a violent blow has opened.
    bool enableProjection = false;

    // How far the limb's origin is from where it is pinned.
    float Gap() const;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend struct JointRecord;
    Vec3 restPosition;  // Both in the connected body's space.
    Quat restRotation;
};

}  // namespace kb
