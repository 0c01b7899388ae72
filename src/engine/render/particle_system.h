#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/tween/curve.h"

namespace kb {

class OverlayList;

struct Particle {
    // In the world, or in the emitter's space when the system is not `worldSpace`.
    Vec3 position, velocity;
    // Set it to 0 to remove the particle.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 1;
    float rotation = 0, spin = 0;  // Degrees clockwise, and degrees a second.
    Vec3 spinAxis = kForward;      // For meshes.
    Color color = kWhite;
};

// One value, or a range from which each particle draws its own.
struct Spread {
    Spread(float value = 0) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}
    float min, max;
};

// Sparks, dust and confetti. It draws only on VisualRandom.
class ParticleSystem : public Renderer {
public:
    // Where particles start and which way they fly, in the emitter's space. Sphere, Hemisphere (the upper half), Ring
    // (flat on the ground) and Circle (in the XY plane) throw outwards; Cone and Box throw up, along +y.
    enum class Shape { Sphere, Hemisphere, Ring, Circle, Cone, Box };
    // Billboards face the camera; Stretched ones also lie along their motion; Flat ones lie on the ground.
    // Flat meshes turn about y instead of tumbling.
    enum class Facing { Billboard, Stretched, Flat };
    struct Burst {
        float time = 0;
        int count = 0;
    };

    float duration = 1;  // Seconds of emission.
    bool loops = false;
    bool playWhenEnabled = true;
    bool realTime = false;
    // Whether particles stay behind when the emitter moves.
    bool worldSpace = true;
    int maxParticles = 256;
    float rateOverTime = 0;  // Particles a second.
    std::vector<Burst> bursts;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize{1};

    Spread startLifetime = 1, startSpeed = 1, startSize = 0.2f, startRotation, spin;
    // Each particle takes one of these; white with none.
    std::vector<Color> startColors;
    float gravity = 0;  // In multiples of the world's; negative rises.
    float drag = 0;     // How fast speed decays, per second.
    // These multiply the start values, over a life of 0 to 1. Without keys they change nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;

    // With a mesh, particles are tumbling copies of it in `material`; otherwise unlit sprites, a soft dot by default.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<Sprite> sprite;
    Facing facing = Facing::Billboard;
    float stretch = 0.05f;  // Seconds of motion that a stretched particle covers.
    bool additive = false;
    int sortingOrder = 0;
    // Draws its sprites over the screen's interface, in that interface's space, instead of through the cameras.
    bool overInterface = false;

    // Play and Stop also reach the systems on descendants. Playing while emitting changes nothing.
    void Play();
    // Ends the emission; the live particles run their course unless cleared.
    void Stop(bool clear = false);
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    // Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsStopped() const { return !IsPlaying(); }
    // The live particles, to read or change in place.
    std::vector<Particle>& Particles() { return particles; }
    const std::vector<Particle>& Particles() const { return particles; }
    // When the last particle has died and the emission is over.
    Event<> OnFinished;

    void WhenEnabled() override;
    // Stops and clears.
    void WhenDisabled() override;
    void AddTo(Shot& shot) const override;
    void AddSprites(OverlayList& list, Quat viewRotation) const;

private:
    friend class RenderWorld;

    void Begin();
    void Advance();
    void Move(float seconds);
    void RunEmission(float seconds);
    Ray PickStart() const;
    struct Look {
        Vec3 position, velocity;
        float size;
        Color color;
    };
    Look LookOf(const Particle& particle) const;

    std::vector<Particle> particles;
    float clock = 0;
    float owed = 0;  // The fraction of a particle that the rate has yet to emit.
    bool emitting = false;
};

}  // namespace kb
