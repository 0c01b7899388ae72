/*
 * Prepares a fighter's body parts while it lives and releases them to physics when
 * RagdollTriggered is raised. SetupBodyParts makes the parts kinematic triggers and records them;
 * the next physics step after the request runs ProcRagdoll, which switches off the animator, the
 * main capsule and the AI before freeing the parts.
 */
#include "fighters/body/ragdoll.h"

#include <stdexcept>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/ai/ai_controller.h"
#include "fighters/body/interact_detector.h"
#include "fighters/character_control.h"
#include "fighters/lists.h"
#include "fighters/weapons/weapon.h"
#include "foundation/layers.h"

namespace kb {

void Ragdoll::BeforeFirstFrame() {
    ragdollData = std::make_shared<RagdollData>();
    // Writes into ragdollData, which must therefore exist already.
    SetupBodyParts();
    subComponentProcessor->ragdollData = ragdollData;
    TakeSlot(SubComponentType::RAGDOLL);
}

bool Ragdoll::IsIgnored(const Collider& collider) const { return IsListed(ignoreTags, collider.object.tag); }

void Ragdoll::SetupBodyParts() {
    if (!subComponentProcessor) SubComponent::WhenCreated();
    // Emptied first, so a second call rebuilds the lists without duplicates.
    ragdollData->BodyParts.clear();
    ragdollData->BodyPartTfs.clear();
    const SceneObject& root = control().object;
    for (Collider* collider : root.GetAllInChildren<Collider>()) {
        const SceneObject& part = collider->object;
        // A fighter can be handed a weapon before its first frame.
        if (&part == &root || part.Get<InteractDetector>() || part.GetInParent<Weapon>()) continue;
        // Added ahead of the tag test, so that ignored parts also change layer at death.
        ragdollData->BodyPartTfs.emplace_back(collider->transform);
        if (IsIgnored(*collider)) continue;
        collider->SetTrigger(true);
        if (RigidBody* body = part.Get<RigidBody>()) {
            body->SetKinematic(true);
            body->interpolate = true;
        }
        ragdollData->BodyParts.emplace_back(collider);
        if (Joint* joint = part.Get<Joint>()) joint->enableProjection = true;
    }
}

void Ragdoll::OnFixedUpdate() {
    if (ragdollData->RagdollTriggered) ProcRagdoll();
}

void Ragdoll::ProcRagdoll() {
    // Both flags are consumed before the avatar test, so a request that is turned down does not
    // linger.
    ragdollData->RagdollTriggered = false;
    const bool fellOut = std::exchange(ragdollData->FellOut, false);
    CharacterControl& fighter = control();
    Animator& animator = *fighter.SkinnedMeshAnimator;
    // ClearAvatar below makes this test fail from then on, which is what limits the hand-over to
    // one.
    if (!animator.HasAvatar()) return;

    for (const auto& part : ragdollData->BodyPartTfs) part->object.SetLayer(Layers::DeadBody);
    // Must be read before the main body's velocity is zeroed. After a blow it is zero, and the
    // parts start at rest.
    const Vec3 fall = fellOut ? fighter.RIGID_BODY().Velocity() : Vec3{};
    fighter.RIGID_BODY().SetUseGravity(false);
    fighter.RIGID_BODY().SetVelocity({});
    fighter.capsuleCollider->SetEnabled(false);
    animator.SetEnabled(false);
    animator.ClearAvatar();
    if (fighter.aiController) {
        fighter.aiController->object.SetActive(false);
        fighter.navMeshObstacle->SetEnabled(false);
    }

    RigidBody* pushed = nullptr;
    for (const auto& collider : ragdollData->BodyParts) {
        if (IsIgnored(*collider)) continue;
        collider->SetTrigger(false);
        RigidBody* body = collider->object.Get<RigidBody>();
        if (!body) continue;
        // The first body is taken outright and each later one replaces it half the time. With
        // three bodies the chances are 1/4, 1/4 and 1/2.
        if (!pushed || GameRandom().Value() < 0.5f) pushed = body;
        body->SetKinematic(false);
        body->SetVelocity(fall);
    }
    // The last blow may be long past, and its striker facing anywhere: it would throw the body back at the island.
    if (!fellOut) fighter.AddForceToDamagedPart(pushed);
}

void Ragdoll::OnUpdate() { throw std::logic_error("Ragdoll::OnUpdate is not implemented"); }
void Ragdoll::OnLateUpdate() { throw std::logic_error("Ragdoll::OnLateUpdate is not implemented"); }

}  // namespace kb
