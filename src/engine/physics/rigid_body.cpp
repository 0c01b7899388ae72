/*
 * Game code's wishes are stored in the component's fields and reach the simulation by two routes.
 * Changes of motion raise `disturbed`, which BodyRecord::BeforeStep clears as it wakes the
 * simulated body. Changes to mass, frozen rotation or collider ownership mark the record as
 * changed and notify PhysicsWorld. The record is registered at the first enabling; until then the
 * second route does nothing.
 */
#include "engine/physics/rigid_body.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/collider.h"
#include "engine/physics/world/body_record.h"
#include "engine/physics/world/physics_world.h"

namespace kb {

void RigidBody::SetMass(float value) {
    // The floor keeps AddImpulse's division finite and the mass above 0, which Bullet would take
    // to mean a static body.
    value = std::max(value, 1e-6f);
    if (std::exchange(mass, value) != value) ResetMassDistribution();
}

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    if (kinematic) Stop();
    ReassignColliders();
}

void RigidBody::SetUseGravity(bool value) { disturbed |= std::exchange(gravity, value) != value; }

void RigidBody::SetRotationFrozen(bool value) {
    if (std::exchange(rotationFrozen, value) != value) ResetMassDistribution();
}

void RigidBody::SetVelocity(Vec3 value) { disturbed |= std::exchange(velocity, value) != value; }

void RigidBody::SetAngularVelocity(Vec3 value) { disturbed |= std::exchange(angularVelocity, value) != value; }

void RigidBody::AddForce(Vec3 newtons) {
    if (kinematic) return;
    force += newtons;
    disturbed = true;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (kinematic) return;
    velocity += impulse / mass;
    disturbed = struck = true;
}

void RigidBody::AddExplosionForce(float newtons, Vec3 origin, float radius) {
    if (kinematic) return;
    const Collider* collider = object.Get<Collider>();
    const Vec3 away = transform.TransformPoint(collider ? collider->Center() : Vec3{}) - origin;
    // With a radius of 10, a centre 4 away gets 1 - 4 / 10 = 0.6 of the force.
    const float fade = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    const Vec3 direction = Normalized(away) == Vec3{} ? kUp : Normalized(away);
    AddForce(direction * newtons * fade);
}

void RigidBody::ResetMassDistribution() {
    if (!record) return;
    record->changed = true;
    PhysicsWorld::Current().NoteChange();
}

bool RigidBody::IsSleeping() const {
    // A pending disturbance counts as awake, because Bullet's body is only activated in the next
    // BeforeStep.
    return record && record->IsDynamic() && !disturbed && !record->simulated->isActive();
}

void RigidBody::WhenEnabled() {
    if (!record) record = &PhysicsWorld::Current().Register(*this);
    ReassignColliders();
}

void RigidBody::WhenDisabled() {
    Stop();
    ReassignColliders();
}

void RigidBody::WhenDestroyed() { ResetMassDistribution(); }

void RigidBody::Stop() { velocity = angularVelocity = force = {}; }

void RigidBody::ReassignColliders() {
    if (!record) return;
    ResetMassDistribution();
    for (Collider* collider : object.GetAllInChildren<Collider>()) collider->MarkChanged();
}

}  // namespace kb
