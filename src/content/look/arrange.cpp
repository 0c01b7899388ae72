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

void Spacer(RectTransform& parent, float length) { Box(parent, "Spacer", Vec2(length)); }

void ByShape(RectTransform& rect, std::function<void(bool wide)> arrange) {
    Canvas& screen = rect.object.GetInParent<Canvas>()->RootCanvas();
    arrange(screen.Wide());
    screen.OnShapeChanged.Subscribe(&rect, std::move(arrange));
}

}  // namespace kb::look
