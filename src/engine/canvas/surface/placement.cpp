/*
 * Takes points from a flat rect to the screen and back through one 3x3 matrix, whose third row
 * gives the divisor that makes perspective.
 */
#include "engine/canvas/surface/placement.h"

#include <glm/matrix.hpp>

namespace kb {

Projection::Projection(const Mat4& toScreen) {
    // Points of a rect have z = 0, so the z column would add nothing, and pixels need no depth
    // row.
    const auto withoutZ = [](Vec4 column) { return Vec3(column.x, column.y, column.w); };
    plane = glm::mat3(withoutZ(toScreen[0]), withoutZ(toScreen[1]), withoutZ(toScreen[3]));
}

std::optional<Vec2> Projection::ToLocal(Vec2 screen) const {
    if (!(std::abs(glm::determinant(plane)) > 1e-9f)) return {};
    const Vec3 point = glm::inverse(plane) * Vec3(screen, 1);
    if (!(point.z > 0)) return {};
    return Vec2(point) / point.z;
}

Rect Projection::Bounds(Rect local) const {
    Rect bounds = kNoBounds;
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const std::optional<Vec2> point = ToScreen(corner);
        if (!point) return kNoBounds;
        bounds = Including(bounds, *point);
    }
    return bounds;
}

float Projection::PixelsPerUnit() const {
    const std::optional<Vec2> origin = ToScreen({});
    if (!origin) return 0;
    // The slope of x / w at the origin, by the quotient rule; the division by w itself follows
    // below.
    const auto along = [&](int axis) { return glm::length(Vec2(plane[axis]) - *origin * plane[axis].z); };
    return std::max(along(0), along(1)) / plane[2].z;
}

}  // namespace kb
