/*
 * Collects the rects whose layout has changed and rebuilds them together in the layout phase, or
 * sooner when Flush is called. A rebuild walks the subtree once for each axis, and at each rect
 * fits the size, arranges the group and goes on to the children.
 */
#include "engine/canvas/surface/layout_queue.h"

#include <utility>

#include "engine/canvas/layout.h"
#include "engine/core/scene.h"

namespace kb {
namespace {

void ArrangeSubtree(RectTransform& rect, int axis) {
    const ContentSizeFitter* fitter = rect.parts.fitter.Get();
    if (fitter && fitter->Fits(axis)) {
        Vec2 size = rect.Size();
        size[axis] = Layout::PreferredSize(rect, axis);
        // Comes before Arrange, so that the group works with the fitted size.
        rect.SetSize(size);
    }
    LayoutGroup* group = rect.parts.layoutGroup.Get();
    if (group && group->IsEnabled()) group->Arrange(axis);
    for (const Transform* node : rect.transform.Children()) {
        if (!node->object.IsActiveSelf()) continue;
        if (RectTransform* child = node->object.Get<RectTransform>()) ArrangeSubtree(*child, axis);
    }
}

}  // namespace

LayoutQueue& LayoutQueue::Get() { return Scene::Current().Service<LayoutQueue>(); }

LayoutQueue::LayoutQueue() {
    Scene::Current().Every(Phase::Layout, [this] { Flush(); });
}

void LayoutQueue::Add(RectTransform& root) {
    // A rebuild resizes only what it is about to visit anyway.
    if (rebuilding && root.transform.IsChildOf(rebuilding->transform)) return;
    const Handle<RectTransform> handle(root);
    if (std::find(waiting.begin(), waiting.end(), handle) == waiting.end()) waiting.push_back(handle);
}

void LayoutQueue::Flush() {
    if (waiting.empty()) return;
    // The list is taken out first, since a rebuild may add roots; those wait for the next flush.
    for (const Handle<RectTransform>& root : std::exchange(waiting, {})) {
        // A root may have been destroyed or deactivated since it was added.
        if (root && root->object.IsActiveInHierarchy()) Rebuild(*root);
    }
}

void LayoutQueue::Rebuild(RectTransform& root) {
    rebuilding = &root;
    // All widths come first, because a text's height depends on its width.
    Errors::Guard(root.Name(), [&] {
        ArrangeSubtree(root, 0);
        ArrangeSubtree(root, 1);
    });
    rebuilding = nullptr;
}

}  // namespace kb
