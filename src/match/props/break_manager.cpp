/*
 * Shatters an object into its child pieces and puts it together again. Break ends a shatter still
 * running, restores the pieces, hides the whole object and starts Shatter, which throws the pieces
 * one after another, waits, and hides them. The whole object stays hidden until the manager's
 * Reset.
 */
#include "match/props/break_manager.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"

namespace kb {

void BreakObj::WhenCreated() {
    rigid = object.GetOrAdd<RigidBody>();
    rigid->SetKinematic(true);
    // Kept relative to the parent, so a restored piece fits even if the object has moved since.
    defaultLocalPosition = transform.LocalPosition();
    defaultLocalRotation = transform.LocalEuler();
}

void BreakObj::BeforeFirstFrame() {
    // A shatter in the very frame of creation has already shown it.
    if (!placed) Reset(false);
}

void BreakObj::Reset(bool active) {
    // Before creation there is no body or stored pose to go back to.
    if (!rigid) return;
    placed = true;
    isBreaking = false;
    rigid->SetUseGravity(false);
    rigid->SetKinematic(true);
    rigid->ResetMassDistribution();
    object.SetActive(active);
    object.SetLayer(Layers::GameCore);
    transform.SetLocalPosition(defaultLocalPosition);
    transform.SetLocalEuler(defaultLocalRotation);
}

Routine BreakObj::AddExplosionForce(Vec3 positionForce, float explosionForce, float explosionRadius,
                                    float rigidbodyMass, bool useGravity) {
    // A piece already thrown ignores further blasts until Reset.
    if (!rigid || isBreaking) co_return;
    object.SetLayer(Layers::DeadBody);
    rigid->SetKinematic(false);
    rigid->SetUseGravity(useGravity);
    rigid->SetMass(rigidbodyMass);
    rigid->interpolate = true;
    // A position of exactly zero stands for the piece's own centre.
    rigid->AddExplosionForce(explosionForce, positionForce == Vec3() ? transform.Position() : positionForce,
                             explosionRadius);
    isBreaking = true;
    co_await EndOfFrame();
}

void BreakManager::WhenCreated() {
    const auto pieces = object.GetAllInChildren<BreakObj>();
    breakObjs.assign(pieces.begin(), pieces.end());
}

void BreakManager::Reset(bool active) {
    // Pieces destroyed since are dropped here, so the loop needs no check.
    EraseEmpty(breakObjs);
    for (const auto& piece : breakObjs) piece->Reset(active);
    if (gfx) gfx->SetActive(true);
}

void BreakManager::Break(Vec3 position, int number, float autoHide, float explosionForce, float explosionRadius,
                         bool useGravity) {
    // An earlier Shatter left running would hide the pieces of the new one.
    StopAllRoutines();
    Reset(true);
    if (gfx) gfx->SetActive(false);
    StartRoutine(Shatter(position, number, autoHide, explosionForce, explosionRadius, useGravity));
}

Routine BreakManager::Shatter(Vec3 position, int number, float autoHide, float explosionForce, float explosionRadius,
                              bool useGravity) {
    // A copy, because Reset may shrink breakObjs while this routine waits. For the same reason
    // each piece is checked again before use.
    const auto pieces = breakObjs;
    // 0 or less throws all; 3 of 10 throws the first three, while the rest stay in place until
    // hidden.
    for (std::size_t i = 0; i < pieces.size() && (number <= 0 || std::cmp_less(i, number)); ++i) {
        if (!pieces[i]) continue;
        const Vec3 origin = position + extraPosForce * GameRandom().Range(1.0f, 1.1f);
        co_await pieces[i]->AddExplosionForce(origin, explosionForce, explosionRadius, rigidbodyMass, useGravity);
    }
    co_await Seconds(autoHide);
    for (const auto& piece : pieces) {
        if (piece) piece->Reset(false);
        co_await NextFrame();
    }
}

}  // namespace kb
