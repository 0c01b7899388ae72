#include "engine/render/portrait.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shot.h"

namespace kb {
namespace {

// The bounds of every vertex after `matrix`, with its perspective applied.
Bounds Extent(const Shot& shot, const Mat4& matrix) {
    Bounds bounds;
    for (const MeshDraw& draw : shot.meshes) {
        const Mat4 whole = matrix * draw.matrix;
        for (const MeshVertex& vertex : draw.mesh->Vertices()) {
            const Vec4 point = whole * Vec4(vertex.position, 1);
            bounds.Include(Vec3(point) / point.w);
        }
    }
    return bounds;
}

void Frame(Shot& shot, const PortraitOptions& options) {
    Bounds model;
    for (const MeshDraw& draw : shot.meshes) model.Include(draw.WorldBounds());
    if (model.IsEmpty()) return;
    const float radius = std::max(glm::length(model.Size()) / 2, 0.01f);
    const float distance = radius / std::sin(options.fieldOfView * kDegToRad / 2);
    shot.eye = model.Center() - shot.viewRotation * kForward * distance;

    const float aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
    const Mat4 lens =
        glm::perspectiveLH_NO(options.fieldOfView * kDegToRad, aspect, (distance - radius) / 2, 2 * distance);
    const Mat4 loose = lens * glm::inverse(ComposeMatrix(shot.eye, shot.viewRotation, Vec3(1)));
    const Bounds seen = Extent(shot, loose);
    const float zoom = 2 * options.fill / std::max({seen.Size().x, seen.Size().y, 1e-4f});
    shot.worldToClip = ComposeMatrix({Vec2(seen.Center()) * -zoom, 0}, {}, {zoom, zoom, 1}) * loose;
}

}  // namespace

std::shared_ptr<Texture> TakePortrait(const SceneObject& model, const PortraitOptions& options) {
    Picture picture{options.width, options.height};
    Shot& shot = picture.shots.emplace_back();
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) renderer->AddTo(shot);
    }
    shot.background = options.background;
    shot.viewRotation = FromEuler(options.viewAngles);
    shot.sun.daylight = options.daylight;
    shot.sun.direction = shot.viewRotation * Normalized(Vec3(0.45f, -0.6f, 0.65f));  // Over the viewer's left shoulder.
    Frame(shot, options);
    return DrawLater(std::move(picture));
}

}  // namespace kb
