#pragma once

#include <functional>

#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"

namespace kb {

class Camera;

enum class CanvasSpace {
    Screen,  // Covers the screen. Its world units are pixels, and it is scaled so that `referenceSize` always fits.
    World,   // Stands in the scene at whatever size and scale it is given, and is drawn over it, under screen canvases.
    Nested,  // Only sorts a part of another canvas, and shows nothing while it is outside one.
};

// The root of an interface. Its graphics are drawn parents first, in sibling order. Disabling it hides them all.
// A canvas inside another is nested, whatever its `space`.
class Canvas final : public RectComponent {
public:
    Canvas();

    CanvasSpace space = CanvasSpace::Screen;
    Vec2 referenceSize{720, 1280};
    // For a screen wider than it is tall, when given: fitted in place of `referenceSize`, so that a wide screen shows
    // an arrangement made for it rather than the tall one at a smaller scale.
    Vec2 wideReferenceSize{0, 0};
    // For world space; the main camera when empty.
    Handle<Camera> worldCamera;
    // For world space: a canvas that is partly beyond an edge of the screen is drawn moved back onto it, as a name
    // over a fighter who stands at the edge. One wholly off the screen stays where it is.
    bool keepOnScreen = false;
    // Higher orders are drawn later and touched first. A nested canvas has its parent's unless it overrides it.
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The outermost canvas, which may be this one.
    Canvas& RootCanvas();
    // Screen pixels to one unit of a screen canvas.
    float ScaleFactor() const;
    // Whether the screen is fitted to `wideReferenceSize`.
    bool Wide() const;
    // Whether a screen canvas that has a wide reference size is fitted to it now.
    static bool ScreenIsWide();
    // Raised by a fit that finds the screen turned between tall and wide (the orientation setting, a resized
    // window), with `Wide()`, so that an arrangement made for one shape can change to the other's.
    Event<bool> OnShapeChanged;
    // Sizes a root screen canvas for the screen. Activation and a change of the screen do so too.
    void FitToScreen();

    void WhenCreated() override { FitToScreen(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool fitted = false, fittedWide = false;
};

// Calls `arrange` with whether the screen canvas of `rect` is fitted wide: at once, and after each turn between tall
// and wide, for as long as `rect` lives. The one way a part picks how it stands on each shape.
void FollowShape(RectTransform& rect, std::function<void(bool wide)> arrange);

// Fades, disables or makes untouchable everything from its object down.
class CanvasGroup final : public RectComponent {
public:
    CanvasGroup() { rect.parts.group = this; }

    float alpha = 1;
    bool interactable = true;
    // Off lets touches through. Alpha has no say in this.
    bool takesPointer = true;
};

}  // namespace kb
