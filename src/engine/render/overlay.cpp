/*
 * Turns quads into a plain list of triangles with premultiplied colours, batched by texture. A
 * quad passes through AddPolygon, which drops it if invisible and cuts it to the clip, and then
 * AddFan, which transforms its corners and appends the triangles. Transform, clip and blending are
 * read as a shape is added, so they must be set beforehand and do not touch earlier shapes.
 */
#include "engine/render/overlay.h"

#include <array>

#include "engine/core/scene.h"

namespace kb {
namespace {

// Each of the four cuts adds a corner at most to a convex quad; the rest is room for a twisted one.
struct Polygon {
    std::array<OverlayVertex, 24> corners;
    std::size_t count = 0;
};

// Keeps the part where side * (position[axis] - limit) is not negative.
void Cut(Polygon& polygon, int axis, float limit, float side) {
    // Walks the edges in order, keeping corners on the inner side and adding one where an edge
    // crosses the limit.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const OverlayVertex& a = polygon.corners[i];
        const OverlayVertex& b = polygon.corners[(i + 1) % polygon.count];
        const float insideA = side * (a.position[axis] - limit);
        const float insideB = side * (b.position[axis] - limit);
        if (insideA >= 0) kept.corners[kept.count++] = a;
        // Strictly opposite signs only: a corner exactly on the limit is already kept and must not
        // appear twice.
        if (insideA * insideB < 0) {
            // With 3 inside and -1 outside, the crossing lies at 3 / 4 = 0.75 of the way from a to
            // b.
            const float t = insideA / (insideA - insideB);
            kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
                                          Lerp(a.color, b.color, t)};
        }
    }
    polygon = kept;
}

}  // namespace

Overlay& Overlay::Get() { return Scene::Current().Service<Overlay>(); }

void OverlayList::AddQuad(const std::shared_ptr<Texture>& texture, const OverlayVertex& a, const OverlayVertex& b,
                          const OverlayVertex& c, const OverlayVertex& d) {
    AddPolygon(texture, std::array{a, b, c, d});
}

void OverlayList::AddRect(const std::shared_ptr<Texture>& texture, Rect rect, Vec2 uvAtMin, Vec2 uvAtMax, Color color) {
    AddQuad(texture, {{rect.min, 0}, uvAtMin, color}, {{rect.min.x, rect.max.y, 0}, {uvAtMin.x, uvAtMax.y}, color},
            {{rect.max, 0}, uvAtMax, color}, {{rect.max.x, rect.min.y, 0}, {uvAtMax.x, uvAtMin.y}, color});
}

void OverlayList::AddPolygon(const std::shared_ptr<Texture>& texture, std::span<const OverlayVertex> corners) {
    const auto all = [&](auto test) { return std::all_of(corners.begin(), corners.end(), test); };
    // One visible corner is enough to keep the shape, so fades to nothing survive.
    if (all([](const OverlayVertex& corner) { return corner.color.a <= 0; })) return;
    if (!clip || all([&](const OverlayVertex& corner) { return clip->Contains(Vec2(corner.position)); })) {
        return AddFan(texture, corners);
    }
    Polygon polygon;
    for (const OverlayVertex& corner : corners) polygon.corners[polygon.count++] = corner;
    // Texture coordinates and colours are cut along with the positions, so the picture is cropped,
    // not squeezed: a quad from 0 to 10 cut at x = 4 ends at 0.4 of its texture.
    for (const int axis : {0, 1}) {
        Cut(polygon, axis, clip->min[axis], 1);
        Cut(polygon, axis, clip->max[axis], -1);
    }
    AddFan(texture, std::span(polygon.corners).first(polygon.count));
}

void OverlayList::AddFan(const std::shared_ptr<Texture>& texture, std::span<const OverlayVertex> corners) {
    // A polygon wholly outside the clip arrives here with no corners left.
    if (corners.size() < 3) return;
    // The blending needs no batch of its own, since it is held in the alpha of each vertex.
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, static_cast<int>(vertices.size()), 0});
    }
    const auto finish = [this](const OverlayVertex& corner) {
        // Premultiplied, a colour that covers nothing is one that adds.
        const float alpha = Clamp01(corner.color.a);
        // White at alpha 0.5 becomes 0.5 in all four channels, or 0.5 with alpha 0 when additive.
        return Vertex{Vec3(matrix * Vec4(corner.position, 1)), corner.uv,
                      Pixel::From((corner.color * alpha).WithAlpha(additive ? 0 : alpha))};
    };
    // Corners 0 1 2 3 give the triangles 0 1 2 and 0 2 3. Every triangle shares the first corner,
    // which suits convex shapes.
    const Vertex hub = finish(corners[0]);
    Vertex previous = finish(corners[1]);
    for (const OverlayVertex& corner : corners.subspan(2)) {
        const Vertex next = finish(corner);
        vertices.insert(vertices.end(), {hub, previous, next});
        batches.back().count += 3;
        previous = next;
    }
}

void OverlayList::ResetModes() {
    matrix = Mat4(1);
    clip.reset();
    additive = false;
}

void OverlayList::Clear() {
    vertices.clear();
    batches.clear();
    ResetModes();
}

}  // namespace kb
