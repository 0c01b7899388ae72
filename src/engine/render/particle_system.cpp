/*
 * Emits, moves and draws short-lived particles. Advance ages and moves the live ones, then
 * RunEmission works out how many are due and Emit starts them from PickStart. The random values
 * are drawn at birth, while LookOf derives the size and colour for the current age on drawing.
 * AddTo passes on either mesh draws or a callback that builds camera-facing or flat quads through
 * AddSprites. A system takes part from WhenEnabled to WhenDisabled, during which it is listed in
 * the RenderWorld.
 */
#include "engine/render/particle_system.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/render/render_world.h"

namespace kb {
namespace {

constexpr float kGravity = 9.81f;

float Pick(Spread spread) { return VisualRandom().Range(spread.min, spread.max); }

// Painted on first use and then shared. It fades out at 0.49 from the middle, just short of the
// texture's edge at 0.5.
const Sprite& SoftDot() {
    static const auto dot = Sprite::Create(Texture::Paint(64, 64, [](Vec2 uv) {
        return kWhite.WithAlpha(1 - glm::smoothstep(0.28f, 0.49f, glm::distance(uv, Vec2(0.5f))));
    }));
    return *dot;
}

}  // namespace

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    RenderWorld::Get().particleSystems.push_back(this);
    if (playWhenEnabled) Begin();
}

void ParticleSystem::WhenDisabled() {
    Renderer::WhenDisabled();
    std::erase(RenderWorld::Get().particleSystems, Handle<ParticleSystem>(this));
    // Ends the run without raising OnFinished.
    emitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop(bool clear) {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) {
        system->emitting = false;
        // After a clear nothing is playing, so Advance returns early and OnFinished is not raised;
        // without it, the event follows the last particle.
        if (clear) system->particles.clear();
    }
}

void ParticleSystem::Begin() {
    // A restart after Stop keeps the particles still in flight and begins the clock anew.
    if (emitting || !IsActiveAndEnabled()) return;
    emitting = true;
    clock = owed = 0;
}

void ParticleSystem::Advance() {
    if (!IsPlaying()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Moves before emitting, so that new particles are not aged by the frame they are born in.
    Move(seconds);
    if (emitting) RunEmission(seconds);
    // The check at the top lets only a playing system get here, so the event comes once for each
    // run.
    if (!IsPlaying()) OnFinished.Raise();
}

void ParticleSystem::Move(float seconds) {
    // Particles kept in the emitter's space need the world's down turned into that space, or
    // gravity would tilt with the emitter.
    const Vec3 down = worldSpace ? -kUp : glm::inverse(transform.Rotation()) * -kUp;
    // Exponential decay does not depend on the frame rate: a drag of 2 over half a second keeps
    // 0.37 of the speed, in one step or in many.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * speedKept + down * (gravity * kGravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float seconds) {
    // Splits the frame where the duration ends. With a duration of 1, a clock at 0.9 and 0.3
    // seconds to go, it runs 0.1, then 0.2 of the next loop.
    while (emitting && seconds > 0) {
        const float step = std::clamp(duration - clock, 0.0f, seconds);
        const bool ends = step < seconds || clock + step >= duration;
        for (const Burst& burst : bursts) {
            // The end of a step is left to the next one, so a burst on the border fires once. The
            // last step also fires bursts timed at or after the duration.
            if (burst.time >= clock && (burst.time < clock + step || ends)) Emit(burst.count);
        }
        // Rounding must not lose the last particle of a whole number.
        owed += rateOverTime * step;
        // A rate of 10 over 0.25 seconds owes 2.5: two are emitted and 0.5 is carried on. The
        // tolerance can leave a tiny negative debt, which the next step makes up.
        const int count = static_cast<int>(owed + 0.001f);
        owed -= static_cast<float>(count);
        Emit(count);

        seconds -= step;
        clock = ends ? 0 : clock + step;
        // A duration of 0 must not loop: its steps take no time, so the seconds would not run out.
        emitting = !ends || (loops && duration > 0);
    }
}

Ray ParticleSystem::PickStart() const {
    RandomSource& random = VisualRandom();
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 level{std::cos(turn), 0, std::sin(turn)};
    switch (shape) {
        case Shape::Sphere:
        case Shape::Hemisphere: {
            Vec3 out = random.OnUnitSphere();
            if (shape == Shape::Hemisphere) out.y = std::abs(out.y);
            // The cube root spreads the starts evenly through the volume, half of which lies
            // beyond 0.79 of the radius.
            return {out * (radius * std::cbrt(random.Value())), out};
        }
        case Shape::Ring:
            return {level * radius, level};
        case Shape::Circle:
            return {Vec3(level.x, level.z, 0) * radius, {level.x, level.z, 0}};
        case Shape::Cone: {
            // The square root does the same for the area of a disc. The lean grows with it, so a
            // cone angle of 25 gives 12.5 degrees halfway out.
            const float out = std::sqrt(random.Value());
            const float lean = coneAngle * kDegToRad * out;
            return {level * (radius * out), kUp * std::cos(lean) + level * std::sin(lean)};
        }
        case Shape::Box:
            break;
    }
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * boxSize, kUp};
}

// Particles beyond maxParticles are dropped, not owed for later.
void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const Ray start = PickStart();
        Particle& particle = particles.emplace_back();
        particle.position = worldSpace ? transform.TransformPoint(start.origin) : start.origin;
        // Only the rotation is applied, so the emitter's scale does not change the speed of
        // particles in the world.
        particle.velocity = (worldSpace ? transform.Rotation() * start.direction : start.direction) * Pick(startSpeed);
        particle.remainingLifetime = particle.startLifetime = Pick(startLifetime);
        particle.size = Pick(startSize);
        particle.rotation = Pick(startRotation);
        particle.spin = Pick(spin);
        if (mesh) particle.spinAxis = VisualRandom().OnUnitSphere();
        if (!startColors.empty()) particle.color = VisualRandom().Pick(startColors);
    }
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
    // Runs from 0 at birth to 1 at death: with 0.5 of 2 seconds remaining it is 0.75.
    const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
    Look look{particle.position, particle.velocity, particle.size, particle.color * colorOverLife.Evaluate(age)};
    if (!sizeOverLife.Keys().empty()) look.size *= sizeOverLife.Evaluate(age);
    if (!worldSpace) {
        look.position = transform.TransformPoint(look.position);
        // The 0 leaves out the translation, as a velocity has no place.
        look.velocity = Vec3(transform.WorldMatrix() * Vec4(look.velocity, 0));
        look.size *= std::abs(transform.WorldScale().x);
    }
    return look;
}

void ParticleSystem::AddTo(Shot& shot) const {
    if (particles.empty() || overInterface) return;
    if (!mesh) {
        // The callback holds a bare pointer to this system and reads the particles when called, so
        // the system must live until then.
        shot.pendingSprites.push_back(
            {sortingOrder, transform.Position(),
             [this, view = shot.viewRotation](OverlayList& list) { AddSprites(list, view); }});
        return;
    }
    for (const Particle& particle : particles) {
        // Particles can be changed in place from outside, so one set to 0 may still be in the list
        // until the next Move.
        if (particle.remainingLifetime <= 0) continue;
        const Look look = LookOf(particle);
        MeshDraw& draw = shot.meshes.emplace_back(MeshDraw{mesh, material ? *material : Material{}});
        draw.material.color = draw.material.color * look.color;
        const Quat rotation = facing == Facing::Flat ? AngleAxis(particle.rotation, kUp)
                                                     : AngleAxis(particle.rotation, particle.spinAxis);
        draw.matrix = ComposeMatrix(look.position, rotation, Vec3(look.size));
    }
}

void ParticleSystem::AddSprites(OverlayList& list, Quat viewRotation) const {
    const Sprite& picture = sprite && sprite->texture ? *sprite : SoftDot();
    const Vec3 planeRight = facing == Facing::Flat ? kRight : viewRotation * kRight;
    const Vec3 planeUp = facing == Facing::Flat ? kForward : viewRotation * kUp;
    list.SetAdditive(additive);
    for (const Particle& particle : particles) {
        if (particle.remainingLifetime <= 0) continue;
        const Look look = LookOf(particle);
        // The direction of the sprite's top within the plane: 0 degrees points up and 90 points
        // right, hence clockwise.
        Vec2 top{std::sin(particle.rotation * kDegToRad), std::cos(particle.rotation * kDegToRad)};
        // The size is the height, and the width follows the picture: 64 by 32 at size 0.2 gives
        // 0.4 by 0.2.
        Vec2 size = Vec2(picture.Size().x / picture.Size().y, 1) * look.size;
        const Vec2 motion{glm::dot(look.velocity, planeRight), glm::dot(look.velocity, planeUp)};
        // Motion straight at the camera vanishes in the plane, and such a particle keeps its own
        // rotation. Otherwise a speed of 4 with a stretch of 0.05 adds 0.2 to the length.
        if (facing == Facing::Stretched && Normalized(motion) != Vec2()) {
            top = Normalized(motion);
            size.y += glm::length(motion) * stretch;
        }
        // Across is the top turned a quarter clockwise, which keeps the quad square-cornered at
        // any rotation.
        const Vec3 across = (planeRight * top.y - planeUp * top.x) * size.x;
        const Vec3 along = (planeRight * top.x + planeUp * top.y) * size.y;
        const auto corner = [&](float x, float y) {
            return OverlayVertex{look.position + across * (x - 0.5f) + along * (y - 0.5f), picture.Uv({x, y}),
                                 look.color};
        };
        list.AddQuad(picture.texture, corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
}

}  // namespace kb
