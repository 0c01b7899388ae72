#pragma once

#include "engine/canvas/rect_transform.h"

// Layouts are redone once a frame, after the AfterFrame hooks, and only where something has changed. After writing one
// of these fields on an active object, call `rect.MarkLayoutDirty()`. Axis 0 is x and 1 is y.
namespace kb {

namespace Layout {
// Does now what is waiting for the end of the frame, for code that needs sizes or places at once.
void Flush();
// Lays out this rect and all below it now, even while it is inactive.
void Rebuild(RectTransform& root);
// What its layout element asks for, else its group, else its text, else its sprite; else 0.
float PreferredSize(RectTransform& rect, int axis);
}  // namespace Layout

// Has the layout redone when it is enabled or disabled.
class LayoutComponent : public RectComponent {
public:
    void WhenEnabled() override { rect.MarkLayoutDirty(); }
    void WhenDisabled() override { rect.MarkLayoutDirty(); }
};

// Tells a group or a fitter how to size this object.
class LayoutElement final : public LayoutComponent {
public:
    LayoutElement() { rect.parts.layoutElement = this; }

    // The parent's group leaves this object alone.
    bool ignoreLayout = false;
    Vec2 minSize;
    // Negative: as the content asks.
    Vec2 preferredSize{-1};
    // Negative: no limit. A text that meets the limit of its width wraps or shrinks.
    Vec2 maxSize{-1};
    // This object's share of the room that is left over in its group.
    Vec2 flexible;
};

// Gives its rect the preferred size.
class ContentSizeFitter final : public LayoutComponent {
public:
    ContentSizeFitter() { rect.parts.fitter = this; }

    bool fitWidth = false;
    bool fitHeight = false;

    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? fitWidth : fitHeight); }
};

// Places its active children, anchoring them at its top left.
class LayoutGroup : public LayoutComponent {
public:
    LayoutGroup() { rect.parts.layoutGroup = this; }

    Padding padding;
    Vec2 childAlignment = Anchor::kCenter;

    // The children that it places.
    std::vector<RectTransform*> Items() const;
    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    float PaddingAlong(int axis) const;
    // Distances count from the left or from the top.
    float AlignedStart(int axis, float length) const;
    static void PlaceItem(RectTransform& item, int axis, float start, float length);
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Children get their preferred size, squeezed if there is too little room; otherwise they keep their own.
    bool controlChildWidth = false, controlChildHeight = false;
    // Children share the room that is left over; those whose size is controlled grow into it.
    bool expandChildWidth = false, expandChildHeight = false;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(int axis) : mainAxis(axis) {}

private:
    struct Demand {
        float least, preferred, flexible;
    };
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    Demand DemandOf(RectTransform& item, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int mainAxis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Equal cells, filled row by row; with `rows` set, column by column.
class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup() { childAlignment = Anchor::kTop; }

    Vec2 cellSize{100};
    Vec2 spacing;
    // With neither, as many columns as fit.
    int columns = 0;
    int rows = 0;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    glm::ivec2 CellCounts(int itemCount) const;
    float Span(int axis, int cells) const;
};

}  // namespace kb
