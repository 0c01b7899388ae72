#include "engine/render/frustum.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace kb {
namespace {

constexpr float kCasterReach = 40;  // How far towards the sun a thing may be and still shade the region.
constexpr int kBoxFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};

Bounds SeenPartOfRegion(const Shot& shot, Quat toSunSpace) {
    const Bounds& region = shot.sun.shadowRegion;
    const Frustum frustum(shot.worldToClip);
    Bounds seen;
    for (const auto& face : kBoxFaces) {
        std::vector<Vec3> corners;
        for (const int corner : face) corners.push_back(region.Corner(corner));
        for (const Vec3& point : frustum.Clip(std::move(corners))) seen.Include(toSunSpace * point);
    }
    if (glm::clamp(shot.eye, region.min, region.max) == shot.eye) seen.Include(toSunSpace * shot.eye);
    return seen;
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) planes[i] = rows[3] + (i % 2 ? -rows[i / 2] : rows[i / 2]);
}

bool Frustum::MaySee(const Bounds& box) const {
    return !box.IsEmpty() && std::all_of(planes.begin(), planes.end(), [&](Vec4 plane) {
        return glm::dot(plane, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(plane)), box.Size()) / 2 >= 0;
    });
}

std::vector<Vec3> Frustum::Clip(std::vector<Vec3> polygon) const {
    for (const Vec4& plane : std::span(planes).first(4)) {
        std::vector<Vec3> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const float insideA = glm::dot(plane, Vec4(a, 1)), insideB = glm::dot(plane, Vec4(b, 1));
            if (insideA >= 0) kept.push_back(a);
            if (insideA * insideB < 0) kept.push_back(Lerp(a, b, insideA / (insideA - insideB)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

std::optional<Mat4> FitShadowView(const Shot& shot) {
    if (shot.sun.shadows == LightShadows::None || shot.sun.shadowRegion.IsEmpty()) return {};
    // Lining the map up with the world's z wastes the least of it under a camera that looks that way.
    const Vec3 up = std::abs(shot.sun.direction.z) < 0.95f ? kForward : kUp;
    const Quat toSunSpace = glm::inverse(LookRotation(shot.sun.direction, up));
    const Bounds seen = SeenPartOfRegion(shot, toSunSpace);
    if (seen.IsEmpty()) return {};

    // The size changes in steps and the position by whole texels, so edges do not crawl as the camera follows.
    const Vec2 needed = Vec2(seen.Size()) * 1.02f + 0.01f;
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * 4.0f) / 4.0f);
    const Vec2 texel = size / static_cast<float>(shot.sun.shadowMapSize);
    const Vec2 low = glm::round(Vec2(seen.Center()) / texel) * texel - size / 2.0f;
    return glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, seen.min.z - kCasterReach, seen.max.z + 1) *
           glm::mat4_cast(toSunSpace);
}

}  // namespace kb
