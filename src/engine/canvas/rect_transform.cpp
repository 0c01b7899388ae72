/*
 * Works out rectangles from anchors, pivot and size delta, and writes the resulting pivot position
 * into the transform. Each rect keeps a copy of its parent's local rect, so Refit needs no walk up
 * the tree. When the size comes out different, Refit hands the new rect down through
 * RefitChildren, which refits each child in turn, and queues the layout that the rect belongs to.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/surface/layout_queue.h"

namespace kb {

RectTransform::RectTransform() : knownParent(transform.Parent()) {
    if (const RectTransform* parent = Parent()) parentRect = parent->LocalRect();
    Refit(Vec2(transform.LocalPosition()));
    // Refit returns early while the size is still the default 100 x 100, so children that were
    // there first get this rect here.
    RefitChildren();
}

RectTransform* RectTransform::Parent() const {
    return transform.Parent() ? transform.Parent()->object.Get<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchorPoint() const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local(transform.LocalPosition());
    // While the transform is where Refit put it, the stored value is returned, free of rounding.
    // Once something else has moved it, the position is measured from where it is now.
    return local == placedAt ? anchored : local - AnchorPoint();
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 world(transform.TransformPoint(Vec3(corner, 0)));
        bounds = {glm::min(bounds.min, world), glm::max(bounds.max, world)};
    }
    return bounds;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Refit(position);
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    if (value == pivot) return *this;
    const Vec2 position = AnchoredPosition();
    pivot = value;
    Refit(position);
    // LocalRect depends on the pivot, so the children need the new rect even when the size is the
    // same and Refit does not reach them.
    RefitChildren();
    MarkLayoutDirty();
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    Refit(value);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refit(AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 newSize) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(newSize).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(Padding margins) {
    const Vec2 low(margins.left, margins.bottom), both = low + Vec2(margins.right, margins.top);
    // With margins of 10 left and 30 right, a pivot of 0.5 and a parent 200 wide, the size delta
    // is -40 and the position 10 - 20 = -10: the rect is 160 wide and starts 10 from the left
    // edge.
    return SetAnchors(Vec2(0), Vec2(1)).SetSizeDelta(-both).SetAnchoredPosition(low - both * pivot);
}

void RectTransform::Refit(Vec2 anchoredPosition) {
    anchored = anchoredPosition;
    placedAt = AnchorPoint() + anchored;
    const Vec3 local = transform.LocalPosition();
    if (Vec2(local) != placedAt) transform.SetLocalPosition(Vec3(placedAt, local.z));

    const Vec2 newSize = AnchorSpan() + sizeDelta;
    if (newSize == size) return;
    size = newSize;
    RefitChildren();
    MarkLayoutDirty();
}

void RectTransform::RefitChildren() {
    for (const Transform* node : transform.Children()) {
        RectTransform* child = node->object.Get<RectTransform>();
        if (!child) continue;
        // Read before parentRect changes, since the position of a child that was moved is measured
        // from its old anchor point.
        const Vec2 position = child->AnchoredPosition();
        child->parentRect = LocalRect();
        child->Refit(position);
    }
}

void RectTransform::WhenParentChanged() {
    if (transform.Parent() == knownParent) return;
    knownParent = transform.Parent();
    // A move that kept the world placement has rewritten the local position; any other keeps the anchored one.
    const Vec2 local(transform.LocalPosition());
    const RectTransform* parent = Parent();
    parentRect = parent ? parent->LocalRect() : Rect{};
    Refit(local == placedAt ? anchored : local - AnchorPoint());
    MarkLayoutDirty();
}

void RectTransform::WhenChildrenChanged() {
    if (parts.layoutGroup) MarkLayoutDirty();
}

// Climbs for as long as the direct parent has a layout group, and queues only the topmost rect of
// that unbroken chain, whose rebuild covers the rest.
void RectTransform::MarkLayoutDirty() {
    RectTransform* root = this;
    for (RectTransform* parent = Parent(); parent && parent->parts.layoutGroup; parent = parent->Parent()) {
        root = parent;
    }
    const bool laysOut = root->parts.layoutGroup || root->parts.fitter;
    if (laysOut && root->object.IsActiveInHierarchy()) LayoutQueue::Get().Add(*root);
}

}  // namespace kb
