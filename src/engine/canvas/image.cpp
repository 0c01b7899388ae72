/*
 * Turns a sprite, or a plain colour without one, into quads for the painter. Paint takes a
 * snapshot of the inputs to the geometry and builds the quads again only when that differs from
 * the last one. The image type then picks a helper, which appends corners in fours, each with a
 * position and the matching texture coordinate. Vertices stay white, because the colour goes to
 * the painter separately, so a change of colour needs no rebuild.
 */
#include "engine/canvas/image.h"

#include <array>

#include "engine/canvas/surface/canvas_painter.h"
#include "engine/render/texture.h"

namespace kb {
namespace {

Vec2 PointIn(Rect rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

void AddRect(std::vector<CanvasVertex>& quads, Rect area, Rect uv) {
    if (IsEmpty(area)) return;
    for (const Vec2& corner : {Anchor::kBottomLeft, Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomRight}) {
        // Selected rather than blended, so that neighbouring slices share their edges exactly.
        const glm::bvec2 far(corner);
        quads.push_back({glm::mix(area.min, area.max, far), glm::mix(uv.min, uv.max, far), kWhite});
    }
}

// Cuts the area and the texture by the same fractions, so a partly filled sprite is cropped and
// not squeezed: a part from 0 to 0.3 in x shows the left 30% at its full scale.
void AddPart(std::vector<CanvasVertex>& quads, Rect area, Rect uv, Rect part) {
    AddRect(quads, {PointIn(area, part.min), PointIn(area, part.max)}, {PointIn(uv, part.min), PointIn(uv, part.max)});
}

// The borders are fractions of the sprite; `size` is the sprite's in canvas units.
void AddSlices(std::vector<CanvasVertex>& quads, Rect area, Rect uv, Vec2 low, Vec2 high, Vec2 size) {
    // One factor for both axes keeps round corners round.
    const Vec2 room = area.Size() / glm::max((low + high) * size, Vec2(1e-6f));
    // Shrinks the borders but does not enlarge them. Two borders of 20 units in a rect 30 wide
    // give 30 / 40 = 0.75, so each becomes 15 and the middle has no width left.
    size *= std::min({room.x, room.y, 1.0f});
    const std::array edges{area.min, area.min + low * size, area.max - high * size, area.max};
    const std::array cuts{uv.min, PointIn(uv, low), PointIn(uv, Vec2(1) - high), uv.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            AddRect(quads, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
        }
    }
}

// A fan of eighths, each of which meets only one side of the rect.
void AddSector(std::vector<CanvasVertex>& quads, Rect area, Rect uv, float amount, float direction) {
    const auto add = [&](Vec2 fraction) { quads.push_back({PointIn(area, fraction), PointIn(uv, fraction), kWhite}); };
    // Dividing by the larger component moves the ray's end from the circle to the edge of the unit
    // square. An eighth of a turn clockwise gives equal x and y, which lands on the top right
    // corner (1, 1).
    const auto rim = [direction](float turns) {
        const Vec2 ray(direction * std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        return Anchor::kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // One quad covers up to a quarter turn: the centre and three rim points. An amount of 0.3
    // gives a full first quad, then one whose last two points both fall at 0.3, which leaves a
    // triangle.
    for (float from = 0; from < amount; from += 0.25f) {
        add(Anchor::kCenter);
        for (const float step : {0.0f, 0.125f, 0.25f}) add(rim(std::min(from + step, amount)));
    }
}

void AddFill(std::vector<CanvasVertex>& quads, Rect area, Rect uv, FillMethod method, float amount) {
    switch (method) {
        case FillMethod::LeftToRight:
            return AddPart(quads, area, uv, {{0, 0}, {amount, 1}});
        case FillMethod::RightToLeft:
            return AddPart(quads, area, uv, {{1 - amount, 0}, {1, 1}});
        case FillMethod::BottomToTop:
            return AddPart(quads, area, uv, {{0, 0}, {1, amount}});
        case FillMethod::TopToBottom:
            return AddPart(quads, area, uv, {{0, 1 - amount}, {1, 1}});
        case FillMethod::Clockwise:
            return AddSector(quads, area, uv, amount, 1);
        case FillMethod::CounterClockwise:
            return AddSector(quads, area, uv, amount, -1);
    }
}

}  // namespace

float Image::PreferredSize(int axis) {
    if (!sprite) return 0;
    if (type != ImageType::Sliced) return sprite->Size()[axis];
    const Sprite::Border& border = sprite->border;
    return (axis == 0 ? border.left + border.right : border.bottom + border.top) * borderScale;
}

// Without a usable sprite the border stays zero and the size 1, so that the division by the
// sprite's size in Rebuild still works.
Image::Shape Image::CurrentShape() const {
    Shape now{rect.LocalRect(), {Vec2(0), Vec2(1)}, Vec2(1), {}, type, fillMethod, borderScale, Clamp01(fillAmount)};
    if (!sprite || IsEmpty(sprite->rect)) return now;
    now.uv = {sprite->Uv(Vec2(0)), sprite->Uv(Vec2(1))};
    now.pixels = sprite->Size();
    now.border = {sprite->border.left, sprite->border.bottom, sprite->border.right, sprite->border.top};
    // The smaller ratio decides. A sprite of 50 by 50 in a rect of 200 by 100 has ratios 4 and 2,
    // so half its side is 50 and it is drawn 100 by 100 about the centre.
    if (preserveAspect && type != ImageType::Sliced) {
        const Vec2 ratio = now.area.Size() / now.pixels;
        const Vec2 half = now.pixels * (std::min(ratio.x, ratio.y) / 2);
        now.area = {now.area.Center() - half, now.area.Center() + half};
    }
    return now;
}

void Image::Rebuild() {
    quads.clear();
    if (IsEmpty(shape.area)) return;
    switch (shape.type) {
        case ImageType::Simple:
            return AddRect(quads, shape.area, shape.uv);
        case ImageType::Sliced:
            // Borders become fractions of the sprite. A border of 10 pixels on a sprite of 40 at a
            // scale of 2 is 0.25 of 80 units, which is 20.
            return AddSlices(quads, shape.area, shape.uv, Vec2(shape.border.x, shape.border.y) / shape.pixels,
                             Vec2(shape.border.z, shape.border.w) / shape.pixels, shape.pixels * shape.borderScale);
        case ImageType::Filled:
            return AddFill(quads, shape.area, shape.uv, shape.fillMethod, shape.fillAmount);
    }
}

void Image::Paint(CanvasPainter& painter) {
    if (const Shape now = CurrentShape(); now != shape) {
        // Rebuild reads only the stored shape, so this must come first.
        shape = now;
        Rebuild();
    }
    painter.AddQuads(sprite ? sprite->texture : nullptr, quads, {.color = color});
}

}  // namespace kb
