#include "engine/render/render_world.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"

namespace kb {
namespace {

// The map covers only what the camera sees, so these are about as fine as the screen's own pixels.
int ShadowMapSize(ShadowResolution resolution) {
    switch (resolution) {
        case ShadowResolution::Low:
            return 512;
        case ShadowResolution::Medium:
            return 640;
        case ShadowResolution::High:
            return 832;
        default:
            return 1024;
    }
}

// Stretching the scene to the screen costs the processor about what the pixels of a scale of 0.6 save. Without a
// graphics card a milder scale would cost more than it saves and blur the picture, so the scene is drawn whole.
float SceneScale() {
    constexpr float kMildestWorthStretching = 0.6f;
    const float scale = Graphics::renderScale;
    return !Device::hasGraphicsCard && scale > kMildestWorthStretching ? 1 : scale;
}

Sun SunOf(const Light& light) {
    Sun sun{light.transform.Forward(), light.daylight,    light.shadows, ShadowMapSize(light.shadowResolution),
            light.shadowStrength,      light.shadowRegion};
    sun.daylight.sun = sun.daylight.sun * light.intensity;
    return sun;
}

void AddSpritesInOrder(Shot& shot) {
    const auto rank = [&](const Shot::PendingSprites& sprites) {
        return std::pair(sprites.sortingOrder, -glm::dot(sprites.position, shot.viewRotation * kForward));
    };
    std::stable_sort(shot.pendingSprites.begin(), shot.pendingSprites.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    for (const Shot::PendingSprites& sprites : shot.pendingSprites) {
        sprites.add(shot.sprites);
        shot.sprites.ResetModes();
    }
    shot.pendingSprites.clear();
}

}  // namespace

void Renderer::WhenEnabled() { RenderWorld::Get().renderers.push_back(this); }
void Renderer::WhenDisabled() { std::erase(RenderWorld::Get().renderers, this); }
void Light::WhenEnabled() { RenderWorld::Get().lights.push_back(this); }
void Light::WhenDisabled() { std::erase(RenderWorld::Get().lights, this); }

RenderWorld& RenderWorld::Get() { return Scene::Current().Service<RenderWorld>(); }

RenderWorld::RenderWorld() {
    Scene::Current().Every(Phase::Particles, [this] { AdvanceParticles(); });
    Scene::Current().Every(Phase::Draw, [this] { WriteCaptures(); });
}

void RenderWorld::AdvanceParticles() {
    // A copy, because a system that finishes may put itself or others away.
    for (const Handle<ParticleSystem>& system : std::vector(particleSystems)) {
        if (system) system->Advance();
    }
}

void RenderWorld::WriteCaptures() {
    for (const FilePath& path : std::exchange(pendingCaptures, {})) {
        try {
            Files::WriteSafely(path, Graphics::CaptureScreen()->EncodePng());
        } catch (const std::exception& failure) {
            Log::Error(fmt::format("Cannot save the screen to {}: {}", path.string(), failure.what()));
        }
    }
}

Shot RenderWorld::Gather(const Camera& camera, float aspect) const {
    Shot shot;
    shot.eye = camera.transform.Position();
    shot.viewRotation = camera.transform.Rotation();
    shot.worldToClip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    shot.background = camera.backgroundColor.WithAlpha(1);
    shot.sky = camera.sky;
    shot.fog = camera.fog;
    if (!lights.empty()) shot.sun = SunOf(*lights.front());
    shot.meshes.reserve(renderers.size());
    for (const Renderer* renderer : renderers) {
        if (camera.Sees(renderer->object.Layer())) renderer->AddTo(shot);
    }
    AddSpritesInOrder(shot);
    return shot;
}

Picture RenderWorld::GatherScreen() const {
    Picture picture{std::max(Screen::width, 1), std::max(Screen::height, 1), SceneScale(), Graphics::antiAliasing};
    std::vector<Camera*> ordered = cameras;
    std::stable_sort(ordered.begin(), ordered.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : ordered) picture.shots.push_back(Gather(*camera, camera->Aspect()));
    GatherInterface(picture.interface);
    return picture;
}

void RenderWorld::GatherInterface(OverlayList& list) const {
    const Overlay& overlay = Overlay::Get();
    overlay.OnDrawScreen.Raise(list);
    list.ResetModes();
    if (overlay.interfaceToScreen) list.SetTransform(overlay.interfaceToScreen());
    for (const Handle<ParticleSystem>& system : particleSystems) {
        if (system && system->overInterface) system->AddSprites(list, Quat());
    }
}

}  // namespace kb
