/*
 * Carries one rigid body between the game's transform and Bullet's body, whose origin is the
 * centre of mass and not the transform's position. Assemble builds the simulated body; from then
 * on AdoptTransform takes in outside writes, BeforeStep hands over velocities and forces,
 * AfterStep reads the result back, and Show writes a blended pose to the transform. The true pose,
 * the pose before the last step and the pose last shown are kept apart, and the shown revision
 * tells outside writes from Show's own.
 */
#include "engine/physics/world/body_record.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/frame_time.h"
#include "engine/physics/world/collider_record.h"
#include "engine/physics/world/conversions.h"

namespace kb {
namespace {

// A written position this near the shown one is a push along the way, which must not cost the rest of the step.
constexpr float kLongestNudge = 0.5f;
constexpr float kFastestSpin = 20;
constexpr float kRestingSpeed = 0.08f;
constexpr float kRestingSpin = 0.4f;

// Volume of the world-aligned bounds, used as a weight for the centre of mass. It is an estimate:
// a tilted box weighs more here than an upright one of the same size.
float Bulk(const ColliderRecord& solid) {
    const Vec3 size = solid.high - solid.low;
    return size.x * size.y * size.z;
}

// Children are placed relative to the centre of mass, since that is the compound's origin in
// Bullet. The compound holds bare pointers to the child shapes; the shared pointers in `parts`
// keep them alive.
std::unique_ptr<btCompoundShape> Grouped(const std::vector<ColliderRecord*>& solids, const Transform& body,
                                         Vec3 centerOfMass) {
    const Quat toLocal = glm::conjugate(body.Rotation());
    auto group = std::make_unique<btCompoundShape>(false);
    for (ColliderRecord* solid : solids) {
        const Vec3 offset = toLocal * (solid->center - body.Position()) - centerOfMass;
        group->addChildShape(ToBullet(offset, toLocal * solid->rotation), solid->Shape().get());
    }
    return group;
}

}  // namespace

BodyRecord::BodyRecord(RigidBody& owner) : body(owner) {}
BodyRecord::~BodyRecord() = default;

void BodyRecord::Assemble(const std::vector<ColliderRecord*>& solids) {
    const Transform& transform = body->transform;
    // While a simulated body exists, the pose kept here is truer than the blended one on the
    // transform, so a rebuild must not read it back.
    if (!simulated) TakePose();
    depth = 0;
    for (const Transform* above = transform.Parent(); above; above = above->Parent()) ++depth;

    const Quat toLocal = glm::conjugate(transform.Rotation());
    float bulk = 0;
    Vec3 moment;
    parts.clear();
    for (ColliderRecord* solid : solids) {
        // Place comes first, as the scale, centre, bounds and shape read below are stale until it
        // has run.
        solid->Place();
        Transform& own = solid->collider->transform;
        parts.push_back({own, own.LocalPosition(), solid->scale, own.LocalRotation(), solid->Shape()});
        bulk += Bulk(*solid);
        moment += toLocal * (solid->center - transform.Position()) * Bulk(*solid);
    }
    // Solids of bulk 1 at x = 0 and bulk 3 at x = 4 give 12 / 4, so the centre lies at x = 3.
    centerOfMass = bulk > 0 ? moment / bulk : Vec3{};

    btCollisionShape* shape = nullptr;
    btVector3 inertia(body->mass, body->mass, body->mass);
    if (solids.empty()) {
        compound = std::make_unique<btEmptyShape>();
        // A lone collider on the body's own object shares its rotation, and its centre is the
        // centre of mass, so its shape serves without a compound.
        shape = compound.get();
    } else if (solids.size() == 1 && parts[0].transform.Get() == &transform) {
        shape = parts[0].shape.get();
    } else {
        compound = Grouped(solids, transform, centerOfMass);
        shape = compound.get();
    }
    // An empty shape cannot work out an inertia, so a body without solids keeps its mass as the
    // inertia about each axis.
    if (!solids.empty()) shape->calculateLocalInertia(body->mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, shape, inertia);
    info.m_friction = solids.empty() ? 0 : std::sqrt(solids[0]->collider->Friction());  // Contacts multiply them.
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    simulated = std::make_unique<btRigidBody>(info);
    simulated->setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated->setAngularFactor(body->rotationFrozen ? 0.0f : 1.0f);
    Teleport();
}

void BodyRecord::Dismantle() {
    simulated.reset();
    compound.reset();
    parts.clear();
}

bool BodyRecord::IsOutOfShape() const {
    return std::ranges::any_of(parts, [this](const Part& part) {
        const Transform* own = part.transform.Get();
        if (!own || own->WorldScale() != part.scale) return true;
        // The body's own local pose is left out, because changing it moves the whole body and
        // leaves its shape alone.
        return own != &body->transform &&
               (own->LocalPosition() != part.localPosition || own->LocalRotation() != part.localRotation);
    });
}

void BodyRecord::Teleport() {
    simulated->setCenterOfMassTransform(ToBullet(WorldCenter(), rotation));
    simulated->activate();
}

void BodyRecord::Shift(Vec3 offset) {
    position += offset;
    // The previous position stays put, so Show blends the shift in along with the step.
    showsRest = false;
    simulated->translate(ToBullet(offset));
}

void BodyRecord::AdoptTransform() {
    const Transform& transform = body->transform;
    if (transform.Revision() == shownRevision) return;
    const Vec3 writtenPosition = transform.Position();
    const Quat writtenRotation = transform.Rotation();
    const bool moved = writtenPosition != shownPosition, turned = writtenRotation != shownRotation;
    // A long jump sets both ends of the blend, so the body is not drawn sliding across the gap. A
    // short one shifts both ends equally: shown at 1.0 with the true position at 1.2, a write of
    // 1.1 makes the true position 1.3.
    if (const Vec3 jump = writtenPosition - shownPosition; SqrLength(jump) > kLongestNudge * kLongestNudge) {
        position = previousPosition = writtenPosition;
    } else if (moved) {
        position = writtenPosition + (position - shownPosition);
        previousPosition = writtenPosition + (previousPosition - shownPosition);
    }
    if (turned) rotation = previousRotation = writtenRotation;
    if (moved || turned || IsOutOfShape()) Teleport();
    shownPosition = writtenPosition;
    shownRotation = writtenRotation;
    shownRevision = transform.Revision();
}

void BodyRecord::BeforeStep() {
    RigidBody& own = *body;
    previousPosition = position;
    previousRotation = rotation;
    if (std::exchange(own.disturbed, false)) simulated->activate();
    if (!simulated->isActive()) return;

    constexpr float step = Time::kPhysicsStep;
    const Vec3 spin = own.rotationFrozen ? Vec3{} : ClampLength(own.angularVelocity, kFastestSpin);
    // The clamp at 0 lets a huge drag stop the body within a step but never reverse it.
    simulated->setLinearVelocity(ToBullet(own.velocity * std::max(1 - own.drag * step, 0.0f)));
    simulated->setAngularVelocity(ToBullet(spin * std::max(1 - own.angularDrag * step, 0.0f)));
    // Taking the force out of the component as it is applied makes it last one step.
    simulated->applyCentralForce(ToBullet(std::exchange(own.force, {})));
    if (own.gravity) simulated->applyCentralForce({0, -Physics::kGravity * own.mass, 0});
}

void BodyRecord::AfterStep() {
    RigidBody& own = *body;
    if (!simulated->isActive()) {
        // Written directly and not through the setters, which would raise `disturbed` and wake the
        // body again.
        own.velocity = own.angularVelocity = {};
        return;
    }
    own.velocity = FromBullet(simulated->getLinearVelocity());
    if (!own.rotationFrozen) {
        own.angularVelocity = FromBullet(simulated->getAngularVelocity());
        rotation = FromBullet(simulated->getOrientation());
    }
    // Needs the new rotation from above, since the offset from the centre of mass back to the
    // transform's position turns with the body.
    position = FromBullet(simulated->getCenterOfMassPosition()) - rotation * centerOfMass;
    showsRest = false;
}

void BodyRecord::TakePose() {
    const Transform& transform = body->transform;
    position = previousPosition = shownPosition = transform.Position();
    rotation = previousRotation = shownRotation = transform.Rotation();
    shownRevision = transform.Revision();
    showsRest = true;
}

void BodyRecord::RestoreTruePose() {
    // An outside write wins over the simulated pose; otherwise the blended pose on the transform
    // is replaced by the end of the step.
    if (body->transform.Revision() != shownRevision) return TakePose();
    Show(1);
}

void BodyRecord::FollowStep() {
    const Vec3 lastPosition = position;
    const Quat lastRotation = rotation;
    // Sets the previous pose equal to the current one, which is why the last pose is saved before
    // and put back after.
    TakePose();
    previousPosition = lastPosition;
    previousRotation = lastRotation;
    showsRest = position == lastPosition && rotation == lastRotation;
}

void BodyRecord::Show(float blend) {
    Transform& transform = body->transform;
    if (showsRest && transform.Revision() == shownRevision) return;
    if (!body->interpolate) blend = 1;
    const bool turning = rotation != previousRotation;
    // Asked before the move, which leaves the rotation as it is, so that the transform is worked out once.
    const bool turn = turning || transform.Rotation() != rotation;
    transform.SetPosition(blend < 1 ? Lerp(previousPosition, position, blend) : position);
    if (turn) transform.SetRotation(turning && blend < 1 ? Slerp(previousRotation, rotation, blend) : rotation);
    // Once both ends of the blend agree, later calls return early until a step, a shift or an
    // outside write changes something.
    showsRest = !turning && position == previousPosition;
    shownPosition = transform.Position();
    shownRotation = transform.Rotation();
    shownRevision = transform.Revision();
}

}  // namespace kb
