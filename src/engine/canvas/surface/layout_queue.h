#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace kb {

// The roots of the layouts that must be redone in this frame.
class LayoutQueue {
public:
    static LayoutQueue& Get();
    LayoutQueue();

    void Add(RectTransform& root);
    void Flush();
    void Rebuild(RectTransform& root);

private:
    std::vector<Handle<RectTransform>> waiting;
    const RectTransform* rebuilding = nullptr;
};

}  // namespace kb
