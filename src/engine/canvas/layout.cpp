/*
 * Works out how large rects would like to be and places the children of layout groups, one axis at
 * a time. Wanted sizes come from below, as a group asks each of its items, which may be groups
 * themselves; places go the other way, as Arrange divides the group's present size. That size must
 * therefore be settled before Arrange runs, and widths before heights, since a graphic's height
 * depends on its width. When this happens is left to the layout queue.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/surface/layout_queue.h"

namespace kb {
namespace {

// A disabled component is treated as if it were not there.
template <class T>
T* IfEnabled(const Handle<T>& component) {
    return component && component->IsEnabled() ? component.Get() : nullptr;
}

float ContentSize(RectTransform& rect, int axis) {
    // A group goes before a graphic, so a panel with a background image is sized by its children
    // and not by its sprite.
    if (const LayoutGroup* group = IfEnabled(rect.parts.layoutGroup)) return group->PreferredSize(axis);
    Graphic* graphic = IfEnabled(rect.parts.graphic);
    return graphic ? graphic->PreferredSize(axis) : 0;
}

// The share of the spare room that goes before the content, counted from the left or from the top.
float Lead(Vec2 alignment, int axis) { return axis == 0 ? alignment.x : 1 - alignment.y; }

}  // namespace

void Layout::Flush() { LayoutQueue::Get().Flush(); }

void Layout::Rebuild(RectTransform& root) { LayoutQueue::Get().Rebuild(root); }

float Layout::PreferredSize(RectTransform& rect, int axis) {
    const LayoutElement* element = IfEnabled(rect.parts.layoutElement);
    if (!element) return ContentSize(rect, axis);
    float size = element->preferredSize[axis] >= 0 ? element->preferredSize[axis] : ContentSize(rect, axis);
    // The minimum is applied last and wins: a preferred 300 with a maximum of 200 and a minimum of
    // 250 gives 250.
    if (element->maxSize[axis] >= 0) size = std::min(size, element->maxSize[axis]);
    return std::max(size, element->minSize[axis]);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Transform* node : transform.Children()) {
        RectTransform* child = node->object.Get<RectTransform>();
        // Tests the child's own flag, so that a group below an inactive object can still be laid
        // out by Rebuild.
        if (!child || !node->object.IsActiveSelf() || node->object.IsDoomed()) continue;
        const LayoutElement* element = IfEnabled(child->parts.layoutElement);
        if (!element || !element->ignoreLayout) items.push_back(child);
    }
    return items;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // In a rect of 100 with padding of 10 on both sides, a length of 50 leaves 30 spare, and
    // centred it starts at 10 + 15 = 25. Content that is too long makes this negative and sticks
    // out by the same shares.
    const float spare = rect.Size()[axis] - PaddingAlong(axis) - length;
    return (axis == 0 ? padding.left : padding.top) + spare * Lead(childAlignment, axis);
}

void LayoutGroup::PlaceItem(RectTransform& item, int axis, float start, float length) {
    Vec2 size = item.Size(), position = item.AnchoredPosition();
    size[axis] = length;
    // Distances count downwards but positions count upwards, hence the sign in y: a start of 10
    // and a length of 40 with a central pivot give -30. The anchors change for both axes, so an
    // item is fully placed only after a pass for each.
    const float toPivot = start + length * Lead(item.Pivot(), axis);
    position[axis] = axis == 0 ? toPivot : -toPivot;
    item.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetSizeDelta(size).SetAnchoredPosition(position);
}

LinearLayoutGroup::Demand LinearLayoutGroup::DemandOf(RectTransform& item, int axis) const {
    const float expands = (axis == 0 ? expandChildWidth : expandChildHeight) ? 1 : 0;
    if (!Controls(axis)) {
        // An item with a fitter is asked for its preferred size, since its present one may not be
        // fitted yet.
        const bool fitsItself = item.parts.fitter && item.parts.fitter->Fits(axis);
        const float size = fitsItself ? Layout::PreferredSize(item, axis) : item.Size()[axis];
        return {size, size, expands};
    }
    const LayoutElement* element = IfEnabled(item.parts.layoutElement);
    return {element ? element->minSize[axis] : 0, Layout::PreferredSize(item, axis),
            std::max(expands, element ? element->flexible[axis] : 0)};
}

float LinearLayoutGroup::PreferredSize(int axis) const {
    const std::vector<RectTransform*> items = Items();
    float size = 0;
    for (RectTransform* item : items) {
        const float wanted = DemandOf(*item, axis).preferred;
        size = axis == mainAxis ? size + wanted + spacing : std::max(size, wanted);
    }
    // The loop added a spacing after every item, one too many: three items of 50 with a spacing of
    // 10 come to 180, less 10.
    if (axis == mainAxis && !items.empty()) size -= spacing;
    return size + PaddingAlong(axis);
}

void LinearLayoutGroup::Arrange(int axis) { axis == mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis); }

void LinearLayoutGroup::ArrangeAlong(int axis) {
    const std::vector<RectTransform*> items = Items();
    if (items.empty()) return;
    std::vector<Demand> demands;
    Demand total{};
    for (RectTransform* item : items) {
        const Demand& demand = demands.emplace_back(DemandOf(*item, axis));
        total = {total.least + demand.least, total.preferred + demand.preferred, total.flexible + demand.flexible};
    }
    const float gaps = spacing * static_cast<float>(items.size() - 1);
    const float room = rect.Size()[axis] - PaddingAlong(axis) - gaps;
    // How far items get from their least to their preferred size. With totals of 100 and 200 and a
    // room of 150 it is 0.5, and each item gets half of its own difference.
    const float granted = InverseLerp(total.least, total.preferred, room);
    const float extra = total.flexible > 0 ? std::max(0.0f, room - total.preferred) : 0;

    float start = AlignedStart(axis, Lerp(total.least, total.preferred, granted) + extra + gaps);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Demand& demand = demands[i];
        float slot = Lerp(demand.least, demand.preferred, granted);
        // Shares go by flexible size: 60 left over for items of 1 and 2 gives them 20 and 40.
        if (extra > 0) slot += extra * demand.flexible / total.flexible;
        // An item that keeps its own size is aligned inside its slot: 50 in a slot of 90, centred,
        // moves in by 20.
        const float length = Controls(axis) ? slot : demand.preferred;
        PlaceItem(*items[i], axis, start + (slot - length) * Lead(childAlignment, axis), length);
        start += slot + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    const float room = rect.Size()[axis] - PaddingAlong(axis);
    for (RectTransform* item : Items()) {
        const Demand demand = DemandOf(*item, axis);
        const bool grows = Controls(axis) && demand.flexible > 0;
        // The least size holds even when it is more than the room, and the item then sticks out.
        const float length = std::max(demand.least, grows ? room : std::min(room, demand.preferred));
        PlaceItem(*item, axis, AlignedStart(axis, length), length);
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int itemCount) const {
    // Rounds up, so 7 items at 3 to a line need 3 lines.
    const auto linesOf = [itemCount](int perLine) { return (itemCount + perLine - 1) / perLine; };
    if (rows > 0) return {linesOf(rows), std::min(rows, itemCount)};
    if (columns > 0) return {columns, linesOf(columns)};
    // Each cell but the last has a gap after it, so one spacing is added before dividing. Three
    // cells of 100 with gaps of 10 fill 320, and 330 / 110 gives 3. The small extra keeps rounding
    // from losing a column.
    const float room = rect.Width() - PaddingAlong(0) + spacing.x + 0.01f;
    const int fitting = std::max(1, static_cast<int>(room / std::max(1.0f, cellSize.x + spacing.x)));
    return {fitting, linesOf(fitting)};
}

float GridLayoutGroup::Span(int axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

float GridLayoutGroup::PreferredSize(int axis) const {
    return Span(axis, CellCounts(static_cast<int>(Items().size()))[axis]) + PaddingAlong(axis);
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> items = Items();
    const glm::ivec2 counts = CellCounts(static_cast<int>(items.size()));
    const float start = AlignedStart(axis, Span(axis, counts[axis]));
    int index = 0;
    for (RectTransform* item : items) {
        // Item 5 goes to column 1, row 2 with three rows set, and to column 2, row 1 with three
        // columns.
        const glm::ivec2 cell =
            rows > 0 ? glm::ivec2(index / rows, index % rows) : glm::ivec2(index % counts.x, index / counts.x);
        PlaceItem(*item, axis, start + static_cast<float>(cell[axis]) * (cellSize[axis] + spacing[axis]),
                  cellSize[axis]);
        ++index;
    }
}

}  // namespace kb
