/*
 * Small scene components that work independently: shadows that follow the quality level, a
 * scrolling texture, a colour run, a formation to copy and a test flight. The scroller writes to a
 * material that others may use and puts the offset back when disabled, while the colour run
 * changes only its renderer's own material.
 */
#include "match/arena/decorations.h"

#include "engine/core/frame_time.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/quality_manager.h"

namespace kb {

void LightingManager::WhenCreated() {
    QualityManager::OnQualityChanged.Subscribe(this, &LightingManager::OnQualityChanged);
}

// Applies the level that is already set, without waiting for a change to be announced.
void LightingManager::BeforeFirstFrame() { OnQualityChanged(QualityManager::quality); }

void LightingManager::OnQualityChanged(int quality) {
    const auto use = [this](LightShadows shadows, ShadowResolution resolution) {
        directLight->shadows = shadows;
        directLight->shadowResolution = resolution;
    };
    switch (static_cast<Quality>(quality)) {
        case Quality::Unknown:
            return use(LightShadows::None, ShadowResolution::FromQualitySettings);
        case Quality::Low:
            return use(LightShadows::None, ShadowResolution::Low);
        case Quality::Normal:
            return use(LightShadows::Hard, ShadowResolution::Low);
        case Quality::High:
            return use(LightShadows::Hard, ShadowResolution::High);
        case Quality::Ultra:
            return use(LightShadows::Soft, ShadowResolution::VeryHigh);
    }
}

void BackgroundLoop::WhenCreated() {
    if (const auto* renderer = object.Get<MeshRenderer>()) material = renderer->sharedMaterial;
    // Kept for WhenDisabled, since the shared material would otherwise stay shifted after this
    // component stops.
    if (material) organicOffset = material->textureOffset;
}

void BackgroundLoop::SetOffset(Vec2 value) {
    if (value == offset) return;
    offset = value;
    if (material) material->textureOffset = value;
}

void BackgroundLoop::EveryFrame() {
    // Worked out from the clock instead of summed frame by frame, so the frame rate does not
    // matter: 0.1 a second gives 3 after 30 seconds. A negative speed takes effect only if the
    // other one is positive.
    if (scrollXSpeed > 0 || scrollYSpeed > 0) SetOffset(Vec2(scrollXSpeed, scrollYSpeed) * Time::Now());
}

void BackgroundLoop::WhenDisabled() {
    if (material) material->textureOffset = organicOffset;
}

void SharedMaterialColor::WhenCreated() {
    if (!meshRenderer) meshRenderer = object.Get<MeshRenderer>();
    if (meshRenderer) sharedMaterial = meshRenderer->OwnMaterial();
}

void SharedMaterialColor::DOColor(float duration) {
    if (!sharedMaterial || !gradient) return;
    // The tween is tied to this component, so a second call replaces the run in progress instead
    // of competing with it.
    Tweens::Kill(this);
    Tweens::Value(this, 0.0f, 1.0f, duration,
                  [this](float along) { sharedMaterial->color = gradient->Evaluate(along); });
}

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<Handle<Transform>>& transforms) {
    // Stops at the shorter list; transforms beyond the formation stay where they are, as do those
    // with an empty handle on either side.
    for (std::size_t i = 0; i < std::min(posList.size(), transforms.size()); ++i) {
        if (transforms[i] && posList[i]) transforms[i]->SetLocalPosition(posList[i]->LocalPosition());
    }
    return *this;
}

void TestMovePath::BeforeFirstFrame() {
    std::vector<Vec3> path;
    for (const auto& point : points) path.push_back(point->Position());
    // The tweens belong to the cube, which may outlive this component.
    const auto lastForward = std::make_shared<Vec3>(cube->Forward());
    Transform* flier = cube.Get();
    // Both callbacks share the heading: each update records it, and at the end of the path the
    // last one gives the direction for 10 more units in 5 seconds.
    Tweens::FollowPath(*flier, std::move(path), 10, false, 0.01f)
        .OnUpdate([=] { *lastForward = flier->Forward(); })
        .OnComplete([=] { Tweens::Move(*flier, flier->Position() + *lastForward * 10.0f, 5); });
}

}  // namespace kb
