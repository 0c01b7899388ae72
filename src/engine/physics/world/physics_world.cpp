/*
 * Keeps a Bullet world in line with the scene through records that stand between the two. Changes
 * to components only raise flags; a catch-up then settles colliders, bodies and joints in that
 * order, since each stage reads what the one before it left, and refills the lists that a step
 * runs over. A step takes in moved transforms, runs the solver, carries the result back to the
 * bodies and compares the triggers last. Rays catch up first too, but test the colliders' own
 * records.
 */
#include "engine/physics/world/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/frame_time.h"
#include "engine/core/scene.h"
#include "engine/physics/world/body_record.h"
#include "engine/physics/world/collider_record.h"
#include "engine/physics/world/conversions.h"
#include "engine/physics/world/joint_record.h"

namespace kb {
namespace {

constexpr int kContactIterations = 8;
constexpr int kJointIterations = 16;
constexpr float kSecondsToFallAsleep = 0.5f;
// How much faster than its figure a struck limb may fly. Beyond this, one step would carry it out of its socket.
constexpr float kFastestLimb = 12;

// The colliders of one body can be on different layers.
bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // Bullet's default index is -1, which lets the pair through here. The masks of whole bodies
    // pass two of them if any of their parts might meet, so this judges the single parts.
    return a->getUserIndex() < 0 || b->getUserIndex() < 0 || Physics::LayersMeet(a->getUserIndex(), b->getUserIndex());
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

struct PhysicsWorld::Solver {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    // Declared last and so destroyed first, while the parts that it points to still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>()) {
    meets.fill(Physics::kAllLayers);
    gDeactivationTime = kSecondsToFallAsleep;
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = PartsMeet;
    solver->world.setGravity({0, 0, 0});  // Each body applies its own.
    // The bounds of sleeping objects then stay as they are, so FollowFixtures has to refresh those
    // of a moved fixture itself.
    solver->world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = solver->world.getSolverInfo();
    info.m_erp2 = 0.5f;
    info.m_splitImpulsePenetrationThreshold = -0.002f;  // Overlaps are undone without gaining speed from it.
    info.m_leastSquaresResidualThreshold = 1e-7f;

    Scene::Current().Every(Phase::Input, [this] { BeginFrame(); });
    Scene::Current().Every(Phase::PhysicsStep, [this] { Step(); });
    Scene::Current().Every(Phase::Interpolation, [this] { Show(); });
}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& record : joints) Disconnect(*record);
    solver.reset();  // While the objects that it lists still exist.
}

PhysicsWorld& PhysicsWorld::Current() { return Scene::Current().Service<PhysicsWorld>(); }

ColliderRecord& PhysicsWorld::Register(Collider& collider) {
    return *colliders.emplace_back(std::make_unique<ColliderRecord>(collider));
}

BodyRecord& PhysicsWorld::Register(RigidBody& body) { return *bodies.emplace_back(std::make_unique<BodyRecord>(body)); }

void PhysicsWorld::Register(Joint& joint) {
    joints.push_back(std::make_unique<JointRecord>(joint));
    changed = true;
}

void PhysicsWorld::SetMeets(const LayerMatrix& matrix) {
    meets = matrix;
    // The matrix is baked into the filter masks of fixtures and bodies. Reassign makes the
    // fixtures anew and marks the bodies to be rebuilt.
    for (const auto& record : colliders) record->changed = true;
    changed = true;
}

void PhysicsWorld::ReleaseDetached() {
    // Cleared before the hooks run, so a detachment that a hook causes waits for the next call
    // instead of being lost.
    if (std::exchange(detached, false)) triggers.ReleaseDetached();
}

void PhysicsWorld::BeginFrame() {
    CatchUp();
    for (BodyRecord* record : carried) record->RestoreTruePose();
}

void PhysicsWorld::Step() {
    ReleaseDetached();
    CatchUp();
    for (BodyRecord* record : carried) record->FollowStep();
    for (BodyRecord* record : dynamic) {
        record->AdoptTransform();
        if (record->simulated->isActive() && record->IsOutOfShape()) record->changed = changed = true;
    }
    FollowFixtures();
    // Takes in the shapes found out of date just above, before the solver uses them. The lists may
    // differ from here on.
    CatchUp();

    for (JointRecord* record : connected) record->BeforeStep();
    for (BodyRecord* record : dynamic) {
        if (std::exchange(record->body->struck, false)) SpreadBlow(*record);
    }
    for (BodyRecord* record : dynamic) record->BeforeStep();
    solver->world.getSolverInfo().m_numIterations = connected.empty() ? kContactIterations : kJointIterations;
    // With no substeps allowed, Bullet advances by exactly this time in one go and keeps no
    // remainder. Without dynamic bodies there is nothing for it to move.
    if (!dynamic.empty()) solver->world.stepSimulation(Time::kPhysicsStep, 0);
    for (BodyRecord* record : dynamic) record->AfterStep();
    for (JointRecord* record : connected) record->Project();
    for (BodyRecord* record : dynamic) record->Show(1);

    triggers.Update();
}

void PhysicsWorld::Show() {
    ReleaseDetached();
    CatchUp();
    // Two passes, because showing a parent moves its children's transforms too.
    for (BodyRecord* record : dynamic) record->AdoptTransform();
    for (BodyRecord* record : dynamic) record->Show(Time::StepBlend());
    for (BodyRecord* record : carried) {
        record->RestoreTruePose();
        record->Show(Time::StepBlend());
    }
}

void PhysicsWorld::CatchUp() {
    if (!std::exchange(changed, false)) return;
    for (const auto& record : colliders) {
        if (record->changed || !record->collider) Reassign(*record);
    }
    for (const auto& record : bodies) {
        if (record->changed || !record->body) Rebuild(*record);
    }
    for (const auto& record : joints) Reconnect(*record);
    // Only now have the loops above taken the dead ones out of the solver. The lists below hold
    // plain pointers, so they are refilled after this.
    std::erase_if(colliders, [](const auto& record) { return !record->collider; });
    std::erase_if(bodies, [](const auto& record) { return !record->body; });
    std::erase_if(joints, [](const auto& record) { return !record->joint; });

    fixed.clear();
    carried.clear();
    dynamic.clear();
    connected.clear();
    for (const auto& record : colliders) {
        if (record->fixture) fixed.push_back(record.get());
    }
    for (const auto& record : bodies) {
        const RigidBody& body = *record->body;
        if (record->IsDynamic()) {
            dynamic.push_back(record.get());
        } else if (body.IsActiveAndEnabled() && !body.transform.Parent()) {
            carried.push_back(record.get());
        }
    }
    for (const auto& record : joints) {
        if (record->constraint) connected.push_back(record.get());
    }
    // Stable, so that those of equal depth keep the order in which they registered. Joints go by
    // the depth of their limb.
    std::ranges::stable_sort(dynamic, {}, &BodyRecord::depth);
    std::ranges::stable_sort(connected, {}, [](const JointRecord* record) { return record->limb->depth; });
    triggers.Regroup(colliders, meets);
}

void PhysicsWorld::Reassign(ColliderRecord& record) {
    const auto markBody = [&record] {
        if (record.present && !record.trigger && record.body) record.body->changed = true;
    };
    // Called before and after the fields change, to mark both the body that loses the collider and
    // the one that gains it. Moved from A to B, it marks A here and B below; a trigger that turns
    // solid marks its body only below.
    markBody();
    // Comes before the layer is overwritten, as it wakes what met the old one.
    RemoveFixture(record);
    record.Reshape();
    record.changed = false;
    record.body = nullptr;
    record.present = record.collider && record.collider->IsActiveAndEnabled();
    if (!record.present) return;

    const RigidBody* body = record.collider->AttachedBody();
    record.body = body ? body->record : nullptr;
    record.trigger = record.collider->IsTrigger();
    record.layer = record.collider->object.Layer();
    markBody();
    // Solid colliders of a dynamic body reach the solver as parts of that body instead. One on a
    // layer that meets nothing gets no fixture, yet a ray can still hit it.
    if (!record.trigger && meets[record.layer] != 0 && (!body || body->IsKinematic())) AddFixture(record);
}

void PhysicsWorld::Rebuild(BodyRecord& record) {
    record.changed = false;
    const bool isDynamic = record.body && record.body->IsActiveAndEnabled() && !record.body->IsKinematic();
    if (record.IsDynamic()) {
        for (const auto& joint : joints) {
            // A constraint refers to its bodies, so it must leave the solver before they do.
            // Reconnect looks at these joints again later in the same catch-up.
            if (joint->limb == &record || joint->holder == &record) Disconnect(*joint);
        }
        solver->world.removeRigidBody(record.simulated.get());
        if (isDynamic) record.AdoptTransform();
    }
    if (!isDynamic) {
        if (record.body) record.TakePose();
        return record.Dismantle();
    }

    std::vector<ColliderRecord*> solids;
    std::uint32_t layers = 0, met = 0;
    for (const auto& collider : colliders) {
        if (collider->body != &record || collider->trigger) continue;
        solids.push_back(collider.get());
        // The solver takes one pair of masks for each body, so those of its parts are merged.
        // Parts on layers 2 and 5 give 4 | 32 = 36, and the body meets whatever either of them
        // meets.
        layers |= 1u << collider->layer;
        met |= meets[collider->layer];
    }
    record.Assemble(solids);
    solver->world.addRigidBody(record.simulated.get(), static_cast<int>(layers), static_cast<int>(met));
}

void PhysicsWorld::Reconnect(JointRecord& record) {
    const auto dynamicRecord = [](const RigidBody* body) {
        return body && body->record && body->record->IsDynamic() ? body->record : nullptr;
    };
    const Joint* joint = record.joint.Get();
    if (!joint || !joint->IsActiveAndEnabled()) return Disconnect(record);
    const bool holderIsGone = !joint->connectedBody && joint->connectedBody.Life() != LifeId{};
    BodyRecord* limb = holderIsGone ? nullptr : dynamicRecord(joint->object.Get<RigidBody>());
    BodyRecord* holder = dynamicRecord(joint->connectedBody.Get());
    if (limb == record.limb && holder == record.holder) return;
    Disconnect(record);
    if (!limb) return;
    record.Connect(*limb, holder);
    solver->world.addConstraint(record.constraint.get(), true);
}

void PhysicsWorld::Disconnect(JointRecord& record) {
    if (!record.constraint) return;
    record.limb->simulated->activate();
    solver->world.removeConstraint(record.constraint.get());
    record.Disconnect();
}

void PhysicsWorld::AddFixture(ColliderRecord& record) {
    record.Place();
    record.fixtureShape = record.Shape();
    record.fixture = std::make_unique<btCollisionObject>();
    record.fixture->setCollisionShape(record.fixtureShape.get());
    record.fixture->setWorldTransform(ToBullet(record.center, record.rotation));
    // Bullet multiplies the frictions of the two sides. With roots on both, the product is their
    // geometric mean: 0.4 against 0.9 gives 0.6.
    record.fixture->setFriction(std::sqrt(record.collider->Friction()));
    // Bullet skips pairs in which neither side is active. Left active, a fixture would keep the
    // sleeping bodies that touch it in the contact work.
    record.fixture->setActivationState(ISLAND_SLEEPING);
    solver->world.addCollisionObject(record.fixture.get(), static_cast<int>(1u << record.layer),
                                     static_cast<int>(meets[record.layer]));
    WakeWhatMeets(record.layer);
}

void PhysicsWorld::RemoveFixture(ColliderRecord& record) {
    if (!record.fixture) return;
    solver->world.removeCollisionObject(record.fixture.get());
    record.fixture.reset();
    record.fixtureShape.reset();
    WakeWhatMeets(record.layer);
}

void PhysicsWorld::FollowFixtures() {
    for (ColliderRecord* record : fixed) {
        record->Place();
        if (record->Shape() != record->fixtureShape) record->changed = changed = true;
        const btTransform now = ToBullet(record->center, record->rotation);
        if (now == record->fixture->getWorldTransform()) continue;
        record->fixture->setWorldTransform(now);
        solver->world.updateSingleAabb(record->fixture.get());
        WakeWhatMeets(record->layer);
    }
}

void PhysicsWorld::WakeWhatMeets(int layer) {
    const auto& simulated = solver->world.getNonStaticRigidBodies();
    for (int i = 0; i < simulated.size(); ++i) {
        // Goes by layer alone, not by distance. With a mask of 36, a change on layer 5 wakes the
        // body and one on layer 3 does not.
        if (simulated[i]->getBroadphaseHandle()->m_collisionFilterMask >> layer & 1) simulated[i]->activate();
    }
}

// Hands the excess of a blow on to the whole jointed figure, keeping its momentum.
void PhysicsWorld::SpreadBlow(BodyRecord& struck) {
    std::vector<BodyRecord*> figure{&struck};
    for (std::size_t i = 0; i < figure.size(); ++i) {
        for (const JointRecord* joint : connected) {
            BodyRecord* next = joint->limb == figure[i]     ? joint->holder
                               : joint->holder == figure[i] ? joint->limb
                                                            : nullptr;
            if (next && std::ranges::find(figure, next) == figure.end()) figure.push_back(next);
        }
    }
    Vec3 momentum;
    float mass = 0;
    for (const BodyRecord* part : figure) {
        momentum += part->body->velocity * part->body->mass;
        mass += part->body->mass;
    }
    const Vec3 mean = momentum / mass;
    const float lead = glm::length(struck.body->velocity - mean);
    if (lead <= kFastestLimb) return;
    for (const BodyRecord* part : figure) {
        // Scaling every part's distance from the mean by one factor leaves the total momentum as
        // it was. Two parts of mass 1 at speeds 40 and 0 have a mean of 20 and a lead of 20; the
        // factor 0.6 makes them 32 and 8, still 40 in all.
        part->body->SetVelocity(LerpUnclamped(mean, part->body->velocity, kFastestLimb / lead));
    }
}

std::optional<RayHit> PhysicsWorld::RayCast(Ray ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3{}) return {};
    CatchUp();
    std::optional<RayHit> nearest;
    for (const auto& record : colliders) {
        if (!record->present || !(layerMask >> record->layer & 1) || (record->trigger && !hitTriggers)) continue;
        record->Place();
        // Each hit shortens the reach of the casts after it: once something is hit at 7 of 100,
        // the rest are cast only as far as 7.
        if (const auto hit = record->Cast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

}  // namespace kb
