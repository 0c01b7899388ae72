#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

struct Particle;
class ParticleSystem;

// The flying coins: a burst of particles that home in on a target as they age.
class ParticleLockAt : public Component {
public:
    Handle<Transform> target;
    Handle<ParticleSystem> particle;
    float drift = 10;
    float deltaAngle = 90;
    // The pull grows over this many last seconds of a particle's life.
    float lockAtTime = 1;
    float distanceToKill = 0.025f;
    bool isRotation = false;
    float posZ = 0;
    // Raised for each particle that ends, with the number then alive.
    Event<int> OnEmitDone;

    // No `to` keeps the last target.
    void Emit(int count, Handle<Transform> from = {}, Handle<Transform> to = {});
    Handle<Transform> TransfromParticle() const { return source; }
    // With no source, or one that is out of sight, the coins start from the middle.
    void SetTransfromParticle(Handle<Transform> from);
    Handle<Transform> TargetTransform() const { return target; }
    void SetTargetTransform(Handle<Transform> to);
    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float seconds);
    // The size of the current burst; 0 once it has stopped.
    int NumParticlesAlive() const { return burstSize; }
    // Whether any burst of any of them is still in the air.
    static bool AnyFlying();
    // Ends every burst at once, where the coins are.
    static void ClearAll();

    void WhenEnabled() override;
    void AfterFrame() override;

private:
    void Pull(Particle& coin) const;

    static inline std::vector<Handle<ParticleLockAt>> all;

    Handle<Transform> source;
    float startLifetime = 5;
    int burstSize = 0;
};

}  // namespace kb
