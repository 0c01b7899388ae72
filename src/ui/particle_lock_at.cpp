/*
 * Sends bursts of particles from a source to a target and reports each arrival. Emit places the
 * emitter, sets the burst's size and starts the system; AfterFrame then pulls the ageing particles
 * towards the target, ends those that are near it or out of time, and raises OnEmitDone. The
 * static list of emitters lets AnyFlying and ClearAll work on all that have been enabled.
 */
#include "ui/particle_lock_at.h"

#include "engine/core/frame_time.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"

namespace kb {
namespace {

constexpr float kFarthestSource = 8;
constexpr float kLastMoment = 0.1f;  // Seconds of life at which a particle counts as arrived.

}  // namespace

void ParticleLockAt::WhenEnabled() {
    // Enabling again must not list this emitter twice, so its old entry goes, along with those
    // whose objects are gone.
    std::erase_if(all, [this](const Handle<ParticleLockAt>& other) { return !other || other == this; });
    all.emplace_back(this);
    if (!particle) particle = object.Get<ParticleSystem>();
    if (particle) SetStartLifetime(particle->startLifetime.max);
}

void ParticleLockAt::SetStartLifetime(float seconds) {
    startLifetime = seconds;
    if (particle) particle->startLifetime = seconds;
}

void ParticleLockAt::SetTransfromParticle(Handle<Transform> from) {
    source = from;
    if (!particle) return;
    // The interface's world is the screen, in pixels from its corner.
    const Vec2 middle = particle->overInterface ? Screen::Size() / 2.0f : Vec2();
    const Vec2 reach = particle->overInterface ? middle : Vec2(kFarthestSource);
    const Vec2 place = from ? Vec2(from->Position()) : middle;
    const Vec2 away = glm::abs(place - middle);
    // On a 1920 by 1080 interface the middle is (960, 540): a source at x 100 is 860 away and is
    // used, while one at x 2000 is 1040 away and gives way to the middle.
    particle->transform.SetPosition({away.x < reach.x && away.y < reach.y ? place : middle, 0});
}

void ParticleLockAt::SetTargetTransform(Handle<Transform> to) {
    if (to) target = to;
}

void ParticleLockAt::Emit(int count, Handle<Transform> from, Handle<Transform> to) {
    SetTransfromParticle(from);
    SetTargetTransform(to);
    if (!particle) return;
    particle->rateOverTime = static_cast<float>(count);
    burstSize = count;
    particle->Play();
}

bool ParticleLockAt::AnyFlying() {
    return std::ranges::any_of(all, [](const Handle<ParticleLockAt>& coins) {
        return coins && coins->particle && coins->particle->IsPlaying();
    });
}

void ParticleLockAt::ClearAll() {
    for (const Handle<ParticleLockAt>& coins : all) {
        if (coins && coins->particle) coins->particle->Stop(true);
    }
}

void ParticleLockAt::AfterFrame() {
    if (!particle || particle->IsStopped()) {
        burstSize = 0;
        return;
    }
    if (!target) return;
    Transform& emitter = particle->transform;
    emitter.SetLocalPosition({Vec2(emitter.LocalPosition()), target->Position().z});

    const int alive = static_cast<int>(particle->Particles().size());
    int ended = 0;
    for (Particle& coin : particle->Particles()) {
        if (coin.remainingLifetime < lockAtTime * startLifetime) Pull(coin);
        // Follows Pull, which sets the lifetime to 0 for a coin close to the target, so that such
        // a coin is counted in the same frame.
        if (coin.remainingLifetime > kLastMoment) continue;
        coin.remainingLifetime = 0;
        ++ended;
    }
    // After the loop, because a listener may emit.
    for (; ended > 0; --ended) OnEmitDone.Raise(alive);
}

void ParticleLockAt::Pull(Particle& coin) const {
    const Transform& emitter = particle->transform;
    const Vec3 goal{Vec2(target->Position()), posZ};
    // With lockAtTime 1 and 0.25 seconds left, the pull is 0.75, and a coin 8 units away ends this
    // frame 2 units away. The next frame starts from there.
    const float pull = (lockAtTime - coin.remainingLifetime) / lockAtTime;
    const Vec3 place = Lerp(particle->worldSpace ? coin.position : emitter.TransformPoint(coin.position), goal, pull);
    coin.position = particle->worldSpace ? place : emitter.InverseTransformPoint(place);

    const Vec3 way = target->Position() - place;
    if (isRotation) {
        // With the default deltaAngle of 90, a target straight to the right gives 0 + 90 = 90, and
        // one straight above gives -90 + 90 = 0.
        const float heading = std::atan2(-way.y, way.x) * kRadToDeg + deltaAngle;
        coin.rotation = Lerp(coin.rotation, heading, pull * Time::Delta() * drift);
    }
    if (glm::length(way) < distanceToKill) coin.remainingLifetime = 0;
}

}  // namespace kb
