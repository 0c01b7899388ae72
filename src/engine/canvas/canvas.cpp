/*
 * Fits root screen canvases to the screen, registers enabled canvases with the surface, and tells
 * subscribers when the fit changes between tall and wide.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/surface/surface.h"
#include "engine/platform/screen.h"

namespace kb {

Canvas::Canvas() { rect.parts.canvas = this; }

Canvas& Canvas::RootCanvas() {
    Canvas* above = transform.Parent() ? transform.Parent()->object.GetInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : *this;
}

bool Canvas::ScreenIsWide() {
    const Vec2 screen = Screen::Size();
    return screen.x > screen.y;
}

bool Canvas::Wide() const { return ScreenIsWide() && wideReferenceSize.x > 0 && wideReferenceSize.y > 0; }

float Canvas::ScaleFactor() const {
    // The smaller ratio makes the whole reference fit: 1080x2400 over 720x1280 gives min(1.5,
    // 1.875) = 1.5, hence a canvas of 720x1600 units. The lower bound of one pixel keeps the scale
    // above zero for the division in FitToScreen.
    const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / (Wide() ? wideReferenceSize : referenceSize);
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    if (space != CanvasSpace::Screen || &RootCanvas() != this) return;
    const float scale = ScaleFactor();
    rect.SetPivot(Anchor::kCenter).SetSize(Screen::Size() / scale);
    transform.SetLocalScale(Vec3(scale));
    transform.SetPosition(Vec3(Screen::Size() * 0.5f, 0));
    // The first fit is no change: whatever is built on a canvas is built for the screen it finds.
    const bool turned = fitted && fittedWide != Wide();
    // Both fields are updated before the event, so a handler that fits again does not raise it
    // twice.
    fitted = true;
    fittedWide = Wide();
    if (turned) OnShapeChanged.Raise(fittedWide);
}

void FollowShape(RectTransform& rect, std::function<void(bool wide)> arrange) {
    Canvas& screen = rect.object.GetInParent<Canvas>()->RootCanvas();
    // Called before the subscription, which moves the function away. The rect must have a canvas
    // at or above it.
    arrange(screen.Wide());
    screen.OnShapeChanged.Subscribe(&rect, std::move(arrange));
}

void Canvas::WhenEnabled() {
    FitToScreen();
    Surface::Get().Add(*this);
}

void Canvas::WhenDisabled() { Surface::Get().Remove(*this); }

}  // namespace kb
