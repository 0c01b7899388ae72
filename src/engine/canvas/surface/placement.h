#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

namespace kb {

inline bool IsEmpty(Rect rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }
inline Rect Intersection(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline Rect Including(Rect rect, Vec2 point) { return {glm::min(rect.min, point), glm::max(rect.max, point)}; }
inline constexpr Rect kNoBounds{Vec2(INFINITY), Vec2(-INFINITY)};

// Takes the plane of a rect to screen pixels, with perspective.
class Projection {
public:
    Projection() = default;
    // The matrix gives pixels after the division by w.
    explicit Projection(const Mat4& toScreen);

    // Nothing for a point behind the viewer.
    std::optional<Vec2> ToScreen(Vec2 local) const {
        const Vec3 point = plane * Vec3(local, 1);
        if (!(point.z > 0.001f)) return {};
        return Vec2(point) / point.z;
    }
    // Nothing when the plane is seen edge on, or has no size.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    // kNoBounds when a corner is behind the viewer.
    Rect Bounds(Rect local) const;
    // At the origin, along the axis that is magnified most.
    float PixelsPerUnit() const;
    // Neither turned nor foreshortened.
    bool IsUpright() const { return plane[0].y == 0 && plane[1].x == 0 && plane[0].z == 0 && plane[1].z == 0; }

private:
    glm::mat3 plane;
};

// A rect with a graphic or a control, and all that it inherits from those above it.
struct Placement {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    Control* control = nullptr;
    Projection projection;
    Color tint = kWhite;
    Rect clip;  // Screen pixels.
    bool takesPointer = true;
    // Whether it is part of an interactable control.
    bool inControl = false;
    bool onScreenCanvas = true;
    int sortingOrder = 0;
    float distance = 0;  // Of a world canvas from its camera.
};

}  // namespace kb
