#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/surface/canvas_painter.h"
#include "engine/canvas/surface/placement.h"
#include "engine/canvas/surface/pointer_router.h"

namespace kb {

class WorldText;

// All of a scene's canvases as one sheet over the picture. It keeps nothing between frames: what is where is worked
// out when a picture is drawn or a finger lands.
class Surface : public Mortal {
public:
    static Surface& Get();
    Surface();
    const char* LogName() const override { return "Canvas"; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(WorldText& text);
    void Remove(WorldText& text);

    // From back to front.
    std::vector<Placement> Visible() const { return Collect(false); }
    // The same with what is drawn clear, which may still take touches.
    std::vector<Placement> VisibleOrClear() const { return Collect(true); }
    // The topmost rect that takes a touch there.
    RectTransform* HitTest(Vec2 screen) const;
    // Nothing for a rect that is under no canvas, or cannot be seen.
    static std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screen);

private:
    std::vector<Placement> Collect(bool includeTransparent) const;
    void FollowScreenSize();

    std::vector<Handle<Canvas>> canvases;
    std::vector<Handle<WorldText>> worldTexts;
    Vec2 screenSize;
    PointerRouter router{*this};
    CanvasPainter painter;
};

}  // namespace kb
