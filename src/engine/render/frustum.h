#pragma once

#include <array>
#include <optional>

#include "engine/render/shot.h"

namespace kb {

// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    // False only when the box is certainly out of sight.
    bool MaySee(const Bounds& box) const;
    // The part of a convex polygon that lies within the four sides.
    std::vector<Vec3> Clip(std::vector<Vec3> polygon) const;

private:
    std::array<Vec4, 6> planes;
};

// The sun's world-to-clip matrix, fitted tightly round the part of its shadow region that the shot sees, so that a
// distant camera with a narrow view gets shadows as fine as a near one. Nothing when no shadow can be seen.
std::optional<Mat4> FitShadowView(const Shot& shot);

}  // namespace kb
