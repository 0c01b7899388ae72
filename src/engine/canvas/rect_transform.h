#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Control;
class Graphic;
class LayoutElement;
class LayoutGroup;

// Places in a rect, as fractions from its bottom left: for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Padding All(float amount) { return {amount, amount, amount, amount}; }
};

// A rectangle around an object's transform, tied to its parent's rectangle by anchors; y is up. The transform is at
// the pivot, and moving it moves the anchored position. A new rect is 100 x 100, centred in its parent.
// Everything here works on inactive objects too, and takes effect at once.
class RectTransform final : public Component {
public:
    RectTransform();
    // The object's rect, added when it has none.
    static RectTransform& Of(SceneObject& owner) { return owner.GetOrAdd<RectTransform>(); }
    // A new child object with a rect.
    RectTransform& AddChild(std::string name) { return Of(object.AddChild(std::move(name))); }

    // Descendants are seen and touched only inside this rect.
    bool clipsChildren = false;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    // How much larger the rect is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // In the transform's own space.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    // The bounds in world x and y, which on a screen canvas are screen pixels.
    Rect WorldRect() const;
    RectTransform* Parent() const;

    // Each of these keeps the other values, so the rect may move.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 value);
    RectTransform& SetAnchoredPosition(Vec2 value);
    RectTransform& SetSizeDelta(Vec2 value);
    RectTransform& SetSize(Vec2 value) { return SetSizeDelta(value - AnchorSpan()); }
    // Anchors and pivot all at `anchor`: `Place(Anchor::kTopRight, {-24, -24}, {96, 96})`.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 newSize);
    // Fills the parent, less the margins.
    RectTransform& Stretch(Padding margins = {});

    // Has the layout that this rect takes part in redone before the frame is drawn. Setters, activation and changes of
    // the hierarchy do so themselves; it is for a layout field that was written while its object was active.
    void MarkLayoutDirty();

    // The object's other canvas components, which enter themselves here to spare every walk of the tree a search.
    struct Parts {
        Handle<Graphic> graphic;
        Handle<Control> control;
        Handle<Canvas> canvas;
        Handle<CanvasGroup> group;
        Handle<LayoutGroup> layoutGroup;
        Handle<LayoutElement> layoutElement;
        Handle<ContentSizeFitter> fitter;
    } parts;

    void WhenEnabled() override { MarkLayoutDirty(); }
    void WhenDisabled() override { MarkLayoutDirty(); }
    void WhenParentChanged() override;
    void WhenChildrenChanged() override;

private:
    Vec2 AnchorSpan() const { return (anchorMax - anchorMin) * parentRect.Size(); }
    Vec2 AnchorPoint() const;
    void Refit(Vec2 anchoredPosition);
    void RefitChildren();

    Vec2 anchorMin = Anchor::kCenter, anchorMax = Anchor::kCenter, pivot = Anchor::kCenter;
    Vec2 sizeDelta{100}, size{100};
    Rect parentRect;
    const Transform* knownParent = nullptr;
    // The last anchored position that was set and the local position it gave, so that it reads back exactly.
    Vec2 anchored, placedAt;
};

// The base of components that need a rect; it adds one to an object that has none.
class RectComponent : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
};

}  // namespace kb
