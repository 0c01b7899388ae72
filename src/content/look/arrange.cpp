/*
 * Creates the rects that the interface is laid out with: plain boxes, areas that stretch over
 * their parent, and rows, columns and grids that fit their children. These return the new rect, so
 * calls can be nested. SideBySide instead takes a finished column and moves its children between
 * it and two side columns as the screen changes shape.
 */
#include "content/look/arrange.h"

#include "engine/canvas/canvas.h"

namespace kb::look {
namespace {

template <class Group>
Group& Wrapping(RectTransform& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name)).object;
    auto& fitter = object.Add<ContentSizeFitter>();
    fitter.fitWidth = fitter.fitHeight = true;
    return object.Add<Group>();
}

}  // namespace

RectTransform& Box(RectTransform& parent, std::string name, Vec2 size) {
    return parent.AddChild(std::move(name)).SetSize(size);
}

RectTransform& Area(RectTransform& parent, std::string name, Padding margins) {
    return parent.AddChild(std::move(name)).Stretch(margins);
}

RectTransform& Row(RectTransform& parent, float gap, std::string name) {
    auto& row = Wrapping<HorizontalLayoutGroup>(parent, std::move(name));
    row.spacing = gap;
    return row.rect;
}

RectTransform& Column(RectTransform& parent, float gap, std::string name) {
    auto& column = Wrapping<VerticalLayoutGroup>(parent, std::move(name));
    column.spacing = gap;
    return column.rect;
}

RectTransform& Grid(RectTransform& parent, int columns, Vec2 cellSize, float gap, std::string name) {
    auto& grid = Wrapping<GridLayoutGroup>(parent, std::move(name));
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = Vec2(gap);
    return grid.rect;
}

// Square, so one length serves in a row and in a column.
void Spacer(RectTransform& parent, float length) { Box(parent, "Spacer", Vec2(length)); }

void SideBySide(RectTransform& column, int split) {
    struct Placed {
        Transform* row;
        int index;
    };
    std::vector<Placed> rows;
    // Collected before `Sides` is added, so that it is not among them. The indexes count ignored
    // siblings too, while `split` counts only the laid-out ones. Children added after this call
    // are not moved.
    for (Transform* child : column.transform.Children()) {
        const auto* element = child->object.Get<LayoutElement>();
        if (!element || !element->ignoreLayout) rows.push_back({child, child->SiblingIndex()});
    }
    if (rows.empty()) return;
    const float gap = column.object.Get<VerticalLayoutGroup>()->spacing;
    RectTransform& sides = Row(column, kGap, "Sides");
    sides.object.Get<HorizontalLayoutGroup>()->childAlignment = Anchor::kTop;
    RectTransform& first = Column(sides, gap, "First");
    RectTransform& second = Column(sides, gap, "Second");
    auto& fitter = column.object.GetOrAdd<ContentSizeFitter>();
    // Read while the column is still tall, because a fitted width has to be undone by hand later.
    const float tallWidth = column.Width();
    const bool fitsWidth = fitter.fitWidth;
    // The list and the numbers are copied, since the callback can run after this function has
    // returned.
    FollowShape(column, [=, &column, &sides, &first, &second, &fitter](bool wide) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RectTransform& side = static_cast<int>(i) < split ? first : second;
            rows[i].row->SetParent(wide ? &side.transform : &column.transform, false);
            // Going upward matters: each row finds the siblings before it already back in place.
            if (!wide) rows[i].row->SetSiblingIndex(rows[i].index);
        }
        sides.object.SetActive(wide);
        // When tall, the hidden `Sides` goes behind the restored rows, so it does not shift their
        // indexes.
        sides.transform.SetSiblingIndex(wide ? rows.front().index : column.transform.ChildCount());
        fitter.fitWidth = wide || fitsWidth;
        if (!fitter.fitWidth) column.SetSize({tallWidth, column.Height()});
        column.MarkLayoutDirty();
    });
}

}  // namespace kb::look
