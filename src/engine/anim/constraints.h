#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

struct ConstraintSource {
    Handle<Transform> sourceTransform;
    float weight = 1;
};

// Turns its object after the frame's other work, by weighted sources. Sources that are gone count for nothing, and with
// no weight left the object stays as it is.
class Constraint : public Component {
public:
    std::vector<ConstraintSource> sources;
    bool constraintActive = true;
    // Euler angles applied on top of the result.
    Vec3 rotationOffset;

    void WhenCreated() override;

private:
    friend class ConstraintList;
    virtual void Apply() = 0;
};

// Points forward at the weighted mean of the sources' positions.
class LookAtConstraint final : public Constraint {
public:
    // Added to that point, in world space.
    Vec3 aimOffset;
    // Above 0, the aim glides to a new point in about this many real seconds.
    float smoothTime = 0;

private:
    void Apply() override;

    Vec3 aim, aimVelocity;
    bool hasAim = false;
};

// Takes the weighted mean of the sources' world rotations.
class RotationConstraint final : public Constraint {
    void Apply() override;
};

}  // namespace kb
