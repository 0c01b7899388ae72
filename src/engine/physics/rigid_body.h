#pragma once

#include "engine/core/scene_object.h"

namespace kb {

struct BodyRecord;

// Moves its object, and the colliders on and under it, by forces and contacts. Writing the transform teleports the body
// and keeps its velocity. A kinematic body only follows its transform, and ignores forces.
class RigidBody final : public Component {
public:
    // The share of velocity lost each second.
    float drag = 0;
    float angularDrag = 0.05f;
    // Between steps the transform is shown on its way from the last step's pose.
    bool interpolate = true;

    void SetMass(float value);
    bool IsKinematic() const { return kinematic; }
    // Becoming kinematic stops the body.
    void SetKinematic(bool value);
    void SetUseGravity(bool value);
    // Contacts no longer turn it; writing the transform still does.
    void SetRotationFrozen(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    // Radians a second about the world's axes.
    void SetAngularVelocity(Vec3 value);

    // Acts for the next step only.
    void AddForce(Vec3 newtons);
    // Changes the velocity at once.
    void AddImpulse(Vec3 impulse);
    // A one-step force away from `origin` that fades to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosionForce(float newtons, Vec3 origin, float radius);

    // Works out the centre of mass and the inertia again from the solid colliders.
    void ResetMassDistribution();
    // At rest, and costing nothing until it is disturbed.
    bool IsSleeping() const;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void WhenParentChanged() override { ResetMassDistribution(); }

private:
    friend class PhysicsWorld;
    friend struct BodyRecord;
    void Stop();
    void ReassignColliders();

    BodyRecord* record = nullptr;
    Vec3 velocity, angularVelocity, force;
    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    bool rotationFrozen = false;
    bool disturbed = false;
    bool struck = false;
};

}  // namespace kb
