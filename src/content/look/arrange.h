#pragma once

#include "content/look/palette.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"

namespace kb::look {

// An empty rect of a size, and one that fills its parent.
RectTransform& Box(RectTransform& parent, std::string name, Vec2 size);
RectTransform& Area(RectTransform& parent, std::string name, Padding margins = {});

// These wrap themselves around their children, which keep their own sizes.
RectTransform& Row(RectTransform& parent, float gap = kGap, std::string name = "Row");
RectTransform& Column(RectTransform& parent, float gap = kGap, std::string name = "Column");
RectTransform& Grid(RectTransform& parent, int columns, Vec2 cellSize, float gap = kGap, std::string name = "Grid");
void Spacer(RectTransform& parent, float length);

// On a wide screen, the laid-out children of a column stand in two columns side by side, those from `split` on in the
// second, and the column is as wide as they are; on a tall one they are back in their places, and so is its width.
void SideBySide(RectTransform& column, int split);

inline RectTransform& RectOf(RectTransform& rect) { return rect; }
template <class Widget>
RectTransform& RectOf(Widget& widget) {
    return RectTransform::Of(widget.rect.object);
}

// Pins a widget's own corner or edge to its parent's: `At(Anchor::kTopRight, {-24, -24}, IconButton(...))`.
template <class Widget>
Widget At(Vec2 anchor, Vec2 offset, Widget&& widget) {
    RectTransform& rect = RectOf(widget);
    rect.Place(anchor, offset, rect.Size());
    return widget;
}

// Puts a widget's middle there instead, which suits whatever turns or grows. A row or column leaves it alone.
template <class Widget>
Widget Over(Vec2 anchor, Vec2 offset, Widget&& widget) {
    RectTransform& rect = RectOf(widget);
    rect.Place(anchor, offset, rect.Size()).SetPivot(Anchor::kCenter);
    rect.object.GetOrAdd<LayoutElement>().ignoreLayout = true;
    return widget;
}

template <class Widget>
Widget Sized(Vec2 size, Widget&& widget) {
    RectOf(widget).SetSize(size);
    return widget;
}

template <class Widget>
Widget Stretched(Padding margins, Widget&& widget) {
    RectOf(widget).Stretch(margins);
    return widget;
}

template <class Widget>
Widget Named(std::string name, Widget&& widget) {
    RectOf(widget).object.name = std::move(name);
    return widget;
}

}  // namespace kb::look
