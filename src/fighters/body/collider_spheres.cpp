/*
 * Keeps the list of colliders in a fighter's front trigger and publishes it through the processor.
 * Entering and leaving maintain it; a periodic sweep drops a front entry that is gone, dead or
 * knocked down.
 */
#include "fighters/body/collider_spheres.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/lists.h"

namespace kb {

void ColliderSpheres::BeforeFirstFrame() {
    subComponentProcessor->collisionData = collisionData = std::make_shared<CollisionData>();
    collisionData->collider = colliderCapsule;
    TakeSlot(SubComponentType::COLLISION_SPHERES);
    // The random start spreads the fighters' sweeps: a draw of 1.5 allows the first once the clock
    // passes 2.5.
    fixedLateTime = GameRandom().Range(1.0f, 3.0f);
}

void ColliderSpheres::WhenTriggerEntered(Collider& other) { ListOnce(collisionData->FrontObjs, other); }

void ColliderSpheres::WhenTriggerLeft(Collider& other) { Unlist(collisionData->FrontObjs, other); }

void ColliderSpheres::OnFixedUpdate() {
    auto& blockers = collisionData->FrontObjs;
    if (Time::Now() - fixedLateTime <= 1 || blockers.empty()) return;
    fixedLateTime = Time::Now();
    // An empty handle skips the test and is erased below.
    if (const Handle<Collider> first = blockers.front()) {
        const CharacterControl* fighter = CharacterManager::instance->GetCharacter(first->transform.Root().object);
        if (!fighter || !(fighter->IsDead() || fighter->isKnockDown)) return;
    }
    blockers.erase(blockers.begin());
}

}  // namespace kb
