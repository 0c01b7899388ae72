#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/world/trigger_pairs.h"

namespace kb {

class Joint;
struct BodyRecord;
struct JointRecord;

// The scene's physics. Components only mark what they change, and the world catches up before it next works, so nothing
// is ever added or removed in the middle of a step. The solver knows only dynamic bodies and solid colliders.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    static PhysicsWorld& Current();

    ColliderRecord& Register(Collider& collider);
    BodyRecord& Register(RigidBody& body);
    void Register(Joint& joint);
    void NoteChange() { changed = true; }
    void NoteDetachment() { detached = true; }
    void ReleaseDetached();

    const LayerMatrix& Meets() const { return meets; }
    void SetMeets(const LayerMatrix& matrix);
    std::optional<RayHit> RayCast(Ray ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers);

private:
    struct Solver;

    void BeginFrame();
    void Step();
    void Show();
    void CatchUp();
    void Reassign(ColliderRecord& record);
    void Rebuild(BodyRecord& record);
    void Reconnect(JointRecord& record);
    void Disconnect(JointRecord& record);
    void AddFixture(ColliderRecord& record);
    void RemoveFixture(ColliderRecord& record);
    void FollowFixtures();
    void WakeWhatMeets(int layer);
    void SpreadBlow(BodyRecord& struck);

    LayerMatrix meets;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::vector<ColliderRecord*> fixed;
    std::vector<BodyRecord*> carried;  // Kinematic, and without a parent.
    std::vector<BodyRecord*> dynamic;  // These two list parents before children.
    std::vector<JointRecord*> connected;
    TriggerPairs triggers;
    std::unique_ptr<Solver> solver;
    bool changed = false;
    bool detached = false;
};

}  // namespace kb
