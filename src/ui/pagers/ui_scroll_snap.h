#pragma once

#include "engine/canvas/pointer.h"
#include "ui/game_object_extend.h"

namespace kb {

class Button;
class ScrollView;
class VerticalLayoutGroup;

// A scrolled list that comes to rest with one item on a centre marker, and fades and shrinks the others.
// Its content is a rect without length that starts at the marker, in a scroll view with unrestricted movement.
// Nothing is current until the first ScrollTo.
class UIScrollSnap : public GameObjectExtend, public DragHandler {
public:
    Handle<ScrollView> scrollRect;
    // It can be dragged only with more items than this.
    int minimumItemsDisabale = 1;
    int currentIndex = -1;
    bool isChanging = false;
    // 0 takes the layout group's.
    float layoutGroupSpacing = 0;
    Event<int> onChangedEvent;
    Event<bool> onChangingEvent;
    float minScale = 0.85f;
    float scaleExtra = 1;
    float minAlpha = 0;
    float alphaExtra = 2.5f;
    float scaleRotate = 1;
    float localZ = 220;
    float deltaToSnap = 1;
    // Seconds for each unit of the way.
    float timeToTransition = 0.0025f;
    // "Next" goes towards the first item.
    Handle<Button> scrollNextButton, scrollPrevButton;
    Handle<RectTransform> centerTransform;

    // Dropped during another scroll or a drag, unless forced.
    void ScrollTo(int index, bool disableScroll = false, float extraTime = 0, bool force = false, Action onDone = {});
    void ScrollTo(const SceneObject& child) { ScrollTo(IndexOf(child), true); }
    // For the list's owner to call after adding or removing entries.
    virtual void UpdateLayout();
    // Calls back only for an empty list.
    virtual void AddChildSample(const Action& actionOnDone);
    void AddSample();

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void WhenCreated() override;
    void AfterFrame() override;

protected:
    // 0 is x and 1 is y.
    explicit UIScrollSnap(int axis) : axis(axis) {}

    // The content's anchored coordinate that centres the item.
    virtual float RestPosition(int index) const = 0;
    // -1 past the first item, 1 past the last, otherwise 0.
    virtual int Overscroll() const = 0;
    // `offset` is the centre's world coordinate less the item's.
    virtual void Present(ItemRect& entry, float offset) = 0;
    virtual void Release() {}
    virtual void Announce();

    void Step(int direction, float extraTime);
    // How far the marker is from the centre in the world; without either, `fallback` canvas units.
    float Reach(const Handle<RectTransform>& marker, float fallback) const;
    void Fade(ItemRect& entry, float nearness) const;
    void Shrink(ItemRect& entry, float nearness) const;
    void Recede(ItemRect& entry, float nearness, float turn) const;

    // An item with its spacing.
    float itemLength = 0;
    float deltaMax = 0;

private:
    void AllowScrolling(bool allowed);
    void SetChanging(bool value);
    void KillScroll();
    float Measure();
    void UpdateSnap();

    int axis;
    std::vector<float> distReposition;
    float minDistance = 0;
    int indexToSnap = -1;
};

class UIScrollSnapHorizontal : public UIScrollSnap {
public:
    UIScrollSnapHorizontal() : UIScrollSnap(0) {}

    bool useFastSwipe = false;
    float fastSwipeThreshold = 200;
    // A list of toggles, one for each entry.
    Handle<GameObjectExtend> dotHelper;
    // Items beyond these are switched off; three items away without them.
    Handle<RectTransform> rightTransform, leftTransform;
    Event<int> OnChanged;

    // With its spacing.
    float itemWidth() const { return itemLength; }
    void ScrollNext(float extraTime = 0) { Step(-1, extraTime); }
    void ScrollPrev(float extraTime = 0) { Step(1, extraTime); }

    void RemoveChild(int index, bool destroy = true) override;
    void RemoveAllChildren(bool destroy = true) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void WhenCreated() override;

private:
    Component* AddItem(Finder find, int index, bool worldPositionStays) override;
    float RestPosition(int index) const override;
    int Overscroll() const override;
    void Present(ItemRect& entry, float offset) override;
    void Release() override;
    void Announce() override;

    float dragStartX = 0;
};

class UIScrollSnapVertical : public UIScrollSnap {
public:
    UIScrollSnapVertical() : UIScrollSnap(1) {}

    Handle<RectTransform> viewPortTransform;
    Handle<VerticalLayoutGroup> verticalLayoutGroup;
    Handle<RectTransform> topTransform, bottomTransform;

    // With its spacing.
    float itemHeight() const { return itemLength; }
    void ScrollUp() { Step(-1, 0); }
    void ScrollDown() { Step(1, 0); }
    void UpdateLayout() override;
    // Reverses the pager's own children.
    void OrderChild();

    void WhenCreated() override;

private:
    float RestPosition(int index) const override { return itemLength * (static_cast<float>(index) + 0.5f); }
    int Overscroll() const override;
    void Present(ItemRect& entry, float offset) override;
};

}  // namespace kb
