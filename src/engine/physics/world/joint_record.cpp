#include "engine/physics/world/joint_record.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/frame_time.h"
#include "engine/physics/world/body_record.h"
#include "engine/physics/world/conversions.h"

namespace kb {
namespace {

constexpr float kWidestGap = 0.01f;
// A limit gets a row in the solver once it is this near, in radians: the most that a step can turn a limb.
constexpr float kLimitLookAhead = 0.6f;
// A limb that starts beyond its limit is eased back, in radians a second, and not thrown.
constexpr float kFastestReturn = 3;

// A heap of limbs sags for seconds, so it counts as resting sooner than a lone body does.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.8f;

// A ball joint with friction, and limits on the two components of its swing and on its twist.
class SwingTwistConstraint final : public btPoint2PointConstraint {
public:
    SwingTwistConstraint(btRigidBody& holder, btRigidBody& limb, Vec3 inHolder, Vec3 inLimb, Quat restRotation,
                         const Joint& joint)
        : btPoint2PointConstraint(holder, limb, ToBullet(inHolder), ToBullet(inLimb)),
          rest(restRotation),
          ranges{joint.swingX, joint.twist, joint.swingZ},
          grip(joint.friction * limb.getMass() * Time::kPhysicsStep) {}

    void getInfo1(btConstraintInfo1* info) override {
        rowCount = 0;
        for (Vec3 axis : {kRight, kUp, kForward}) rows[rowCount++] = {axis, 0, -grip, grip};
        AddLimitRows();
        info->m_numConstraintRows = 3 + rowCount;
        info->nub = 3;
    }

    void getInfo2(btConstraintInfo2* info) override {
        btPoint2PointConstraint::getInfo2(info);
        for (int i = 0; i < rowCount; ++i) {
            const int at = (3 + i) * info->rowskip;
            for (int k = 0; k < 3; ++k) {
                info->m_J1angularAxis[at + k] = -rows[i].axis[k];
                info->m_J2angularAxis[at + k] = rows[i].axis[k];
            }
            info->m_constraintError[at] = rows[i].speed;
            info->m_lowerLimit[at] = rows[i].leastImpulse;
            info->m_upperLimit[at] = rows[i].mostImpulse;
        }
    }

private:
    // The limb should turn about the axis at this speed, relative to its holder.
    struct Row {
        Vec3 axis;
        float speed, leastImpulse, mostImpulse;
    };

    void AddLimitRows() {
        const Quat frame = FromBullet(m_rbA.getOrientation()) * rest;
        Quat turn = glm::conjugate(frame) * FromBullet(m_rbB.getOrientation());
        if (turn.w < 0) turn = -turn;

        const Vec3 along = turn * kUp;
        const Vec3 across = glm::cross(kUp, along);
        const float sine = glm::length(across);
        const float swing = std::atan2(sine, along.y);
        const Vec3 hinge = sine > 1e-4f ? across / sine : kRight;
        // Turning about `sideways` swings the hinge itself round, ever faster as the limb folds back on itself.
        const Vec3 flat = glm::cross(hinge, kUp);
        const Vec3 sideways = glm::cross(hinge, along) * (swing > 1e-3f ? swing / std::max(sine, 1e-3f) : 1);

        Limit(ranges[0], swing * hinge.x, frame * (hinge * hinge.x + sideways * flat.x));
        Limit(ranges[1], 2 * std::atan2(turn.y, turn.w), frame * ((kUp + along) / std::max(1 + along.y, 0.05f)));
        Limit(ranges[2], swing * hinge.z, frame * (hinge * hinge.z + sideways * flat.z));
    }

    // `gradient` is how fast the angle grows with the limb's angular velocity.
    void Limit(AngleRange range, float angle, Vec3 gradient) {
        const float steepness = glm::length(gradient);
        if (steepness < 1e-3f) return;
        const auto keepClear = [&](float room, Vec3 away) {
            if (room > kLimitLookAhead) return;
            const float speed = -room / Time::kPhysicsStep;
            rows[rowCount++] = {away, room >= 0 ? speed : std::min(speed * 0.3f, kFastestReturn), 0, SIMD_INFINITY};
        };
        keepClear((angle - range.min * kDegToRad) / steepness, gradient / steepness);
        keepClear((range.max * kDegToRad - angle) / steepness, -gradient / steepness);
    }

    Quat rest;
    std::array<AngleRange, 3> ranges;
    float grip;
    std::array<Row, 9> rows;
    int rowCount = 0;
};

}  // namespace

JointRecord::JointRecord(Joint& owner) : joint(owner) {}
JointRecord::~JointRecord() = default;

void JointRecord::Connect(BodyRecord& ownLimb, BodyRecord* heldBy) {
    limb = &ownLimb;
    holder = heldBy;
    pivot = joint->restPosition * (joint->connectedBody ? joint->connectedBody->transform.WorldScale() : Vec3{1});
    for (BodyRecord* end : {limb, holder}) {
        if (end) end->simulated->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    }
    if (!holder) standIn = std::make_unique<btRigidBody>(0, nullptr, nullptr);
    constraint = std::make_unique<SwingTwistConstraint>(holder ? *holder->simulated : *standIn, *limb->simulated,
                                                        holder ? pivot - holder->centerOfMass : pivot,
                                                        -limb->centerOfMass, joint->restRotation, *joint);
}

void JointRecord::Disconnect() {
    constraint.reset();
    standIn.reset();
    limb = holder = nullptr;
}

void JointRecord::BeforeStep() {
    if (!standIn || !joint->connectedBody) return;
    const Transform& connected = joint->connectedBody->transform;
    const btTransform now = ToBullet(connected.Position(), connected.Rotation());
    if (now == standIn->getWorldTransform()) return;
    standIn->setCenterOfMassTransform(now);
    limb->simulated->activate();
}

void JointRecord::Project() {
    if (!joint->enableProjection || !limb->simulated->isActive()) return;
    const Vec3 pin = holder ? holder->position + holder->rotation * pivot
                            : FromBullet(standIn->getWorldTransform() * ToBullet(pivot));
    const Vec3 gap = pin - limb->position;
    limb->Shift(gap - ClampLength(gap, kWidestGap));
}

}  // namespace kb
