/*
 * Keeps a vector of entries in step with copies of a template placed under a parent. Adding makes
 * and places the copy, then records its transform, first child and the component asked for;
 * lookups and removal work on those records. Destroyed objects can linger among the siblings, so
 * an entry's index need not be its sibling index.
 */
#include "ui/game_object_extend.h"

#include "engine/canvas/canvas.h"

namespace kb {

ItemRect::ItemRect(Transform& entry, Component* madeFor) : transform(entry), component(madeFor) {
    // Without a child, the child and canvas group handles stay empty, so their users must test
    // them.
    if (entry.ChildCount() == 0) return;
    child = entry.Child(0).object;
    canvasGroup = child->Get<CanvasGroup>();
}

void GameObjectExtend::WhenCreated() {
    if (!item) return;
    // Read from the template, so the size is known while the list is still empty.
    itemRect = item.Specimen().Get<RectTransform>();
    if (!hideItem && contentRect) item.Make(&contentRect->transform);
}

// Adding from another template goes straight to AddCopy and bypasses overrides of this.
Component* GameObjectExtend::AddItem(Finder find, int index, bool worldPositionStays) {
    return AddCopy(item, find, index, contentRect.Get(), worldPositionStays);
}

Component* GameObjectExtend::AddCopy(const Template& source, Finder find, int index, RectTransform* parent,
                                     bool worldPositionStays) {
    // An index equal to the length passes and appends.
    if (!source || index > itemsLength()) return nullptr;
    Transform* under = parent ? &parent->transform : nullptr;
    SceneObject& copy = source.MakeInactive(worldPositionStays ? nullptr : under);
    if (worldPositionStays) copy.transform.SetParent(under);
    copy.transform.SetLocalScale(Vec3(1));
    copy.SetActive(true);

    // Counted from the entry that it goes before: removed entries stay among the siblings until the frame ends.
    const bool inserts = index >= 0 && index < itemsLength();
    if (inserts && items[index].transform) copy.transform.SetSiblingIndex(items[index].transform->SiblingIndex());
    return items.emplace(inserts ? items.begin() + index : items.end(), copy.transform, find(copy))->component.Get();
}

int GameObjectExtend::IndexOf(const SceneObject& child) const {
    const auto found = std::ranges::find(items, &child, [](const ItemRect& entry) { return entry.child.Get(); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int GameObjectExtend::IndexOf(const Transform& entry) const {
    const auto found = std::ranges::find(items, &entry, [](const ItemRect& other) { return other.transform.Get(); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void GameObjectExtend::RemoveChild(int index, bool destroy) {
    if (index < 0 || index >= itemsLength() || !items[index].transform) return;
    if (destroy) items[index].transform->object.Destroy();
    items.erase(items.begin() + index);
}

void GameObjectExtend::RemoveAllChildren(bool /*destroy*/) {
    // From the back, so that erasing does not shift the indexes still to come, and through the
    // virtual RemoveChild, so that an override sees each removal.
    for (int index = itemsLength() - 1; index >= 0; --index) RemoveChild(index, true);
}

}  // namespace kb
