#pragma once

#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/core/scene_object.h"

namespace kb {

class RectTransform;
class ScrollView;

// Brings a grid that scrolls sideways to rest on a column's edge, and shrinks the items near the ends of the view.
class UIScrollSnapHorizontalGrip : public Component, public DragHandler {
public:
    Handle<ScrollView> scrollRect;
    Handle<RectTransform> contentView;
    // The left and right ends of the view.
    Handle<RectTransform> startPos, endPos;
    // An item's scale for each world unit between it and the nearer end.
    float scaleExtra = 1.5f;
    float itemWidth = 0;
    bool isChanging = false;
    // The entries and their columns. They are found once; empty both to have them found again.
    std::vector<Handle<Transform>> rectTransforms;
    std::vector<std::vector<Handle<Transform>>> rectTransformGroups;
    // Raised once, at creation.
    Event<int> OnChanged;

    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int value) { currentIndex = value; }
    // `animationTime` is seconds for each unit of the way.
    void ScrollTo(int index, bool force, Action onDone = {}, float animationTime = 0.01f, float delayTime = 0.25f);
    // Leaves one column before the entry's in view.
    void ScrollTo(const SceneObject& entry, int /*extraIndex*/ = 0) { ScrollTo(IndexOfChild(entry) - 1, true); }
    // The entry's column; -1 for none.
    int IndexOfChild(const SceneObject& entry);
    void UpdateLayout();
    void UpdateScale();
    void UpdateSnap();

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void WhenCreated() override;
    void WhenEnabled() override { StartRoutine(KeepSnapping()); }
    void WhenDisabled() override { StopAllRoutines(); }
    void AfterFrame() override;

private:
    int LastColumn() const { return static_cast<int>(rectTransformGroups.size()) - 1; }
    bool IsBusy() const;
    void FindColumns();
    Routine KeepSnapping();

    int currentIndex = -1;
    int indexToSnap = 0;
    int lastScrollPos = 0;
    bool moved = false;
};

}  // namespace kb
