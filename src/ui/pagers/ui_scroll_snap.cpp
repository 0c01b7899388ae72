/*
 * Drives a scroll view so that it settles with one item on the centre. After each frame the pager
 * measures every item's distance to the centre, presents items by it and lets currentIndex follow
 * the nearest, unless isChanging marks a drag or a scroll of its own. Once movement stops, or the
 * content runs past an end, ScrollTo moves it to a rest position and announces the index on
 * completion. The horizontal and vertical pagers supply the geometry and the look. After entries
 * change, UpdateLayout has to run to renew the length of the list.
 */
#include "ui/pagers/ui_scroll_snap.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/core/log.h"

namespace kb {
namespace {

constexpr float kItemsInSight = 3;  // To each side.
constexpr float kStepTime = 0.25f;

// 1 at the centre, 0 at the bound.
float Nearness(float offset, float bound) { return bound == 0 ? 1 : 1 - std::abs(offset / bound); }

}  // namespace

void UIScrollSnap::WhenCreated() {
    if (!scrollRect) scrollRect = object.Get<ScrollView>();
    if (!contentRect) contentRect = scrollRect->content;
    // Needs contentRect, which the lines above may have to find, and fills itemRect, which
    // itemLength is computed from below.
    GameObjectExtend::WhenCreated();
    currentIndex = -1;
    isChanging = false;

    const float extraTime = axis == 0 ? kStepTime : 0;
    if (scrollNextButton) scrollNextButton->onClick.Subscribe(this, [=, this] { Step(-1, extraTime); });
    if (scrollPrevButton) scrollPrevButton->onClick.Subscribe(this, [=, this] { Step(1, extraTime); });
    if (!centerTransform)
        Log::Warning("Please define the RectTransform for the Center viewport of the scrollable area");
    const auto* group = contentRect->object.Get<LinearLayoutGroup>();
    if (layoutGroupSpacing == 0 && group) layoutGroupSpacing = group->spacing;
    // An item 100 long with a spacing of 10 gives 110, the step from one item to the next.
    itemLength = (itemRect ? itemRect->Size()[axis] : 0) + layoutGroupSpacing;
}

void UIScrollSnap::UpdateLayout() {
    Layout::Rebuild(*contentRect);
    // The way from the first item to the last: 440 for five items of 110. The rebuild comes first
    // so that Measure sees the new positions.
    deltaMax = itemLength * static_cast<float>(itemsLength() - 1);
    Measure();
    UpdateSnap();
}

void UIScrollSnap::AddChildSample(const Action& actionOnDone) {
    if (items.empty()) CallIfSet(actionOnDone);
}

void UIScrollSnap::AddSample() {
    // ScrollTo ignores an empty list, so this scrolls only if an override of AddChildSample has
    // added entries before calling back.
    AddChildSample([this] {
        UpdateLayout();
        ScrollTo(0, true);
    });
}

void UIScrollSnap::Step(int direction, float extraTime) { ScrollTo(currentIndex + direction, true, extraTime); }

void UIScrollSnap::ScrollTo(int index, bool disableScroll, float extraTime, bool force, Action onDone) {
    // A step before the first item is dropped here, while one beyond the last is clamped and
    // scrolls to the last item again.
    if (index < 0 || items.empty() || (isChanging && !force)) return;
    SetChanging(true);
    currentIndex = std::min(index, itemsLength() - 1);
    // A forced call replaces the running scroll, whose onDone is dropped with it.
    KillScroll();
    AllowScrolling(!disableScroll);
    scrollRect->StopMovement();

    const auto complete = [this, onDone] {
        AllowScrolling(itemsLength() > minimumItemsDisabale);
        // Cleared before the events go out, so a listener can start another scroll from inside
        // them.
        isChanging = false;
        Announce();
        indexToSnap = currentIndex;
        CallIfSet(onDone);
    };
    const float target = RestPosition(currentIndex);
    const float way = std::abs(contentRect->AnchoredPosition()[axis] - target);
    // A way of 200 at the default rate takes 0.5 seconds. extraTime counts twice: 0.25 stretches
    // the move to 0.75 and then delays the completion by another 0.25.
    const float duration = std::clamp(way * timeToTransition, 0.15f, 1.25f) + extraTime;
    Tweens::AnchoredMove(*contentRect, static_cast<Axis>(axis), target, duration)
        .SetRealTime()
        .OnComplete([self = Handle<UIScrollSnap>(this), extraTime, complete] {
            if (self) Tweens::DelayedCall(self.Get(), extraTime, complete, true);
        });
}

void UIScrollSnap::Announce() {
    onChangingEvent.Raise(false);
    onChangedEvent.Raise(currentIndex);
}

void UIScrollSnap::AllowScrolling(bool allowed) {
    (axis == 0 ? scrollRect->horizontal : scrollRect->vertical) = allowed;
}

void UIScrollSnap::SetChanging(bool value) {
    isChanging = value;
    onChangingEvent.Raise(value);
}

// Only this pager's completion: another that lost its own would stay changing for good.
void UIScrollSnap::KillScroll() {
    Tweens::Kill(&contentRect->transform);
    Tweens::Kill(this);
}

void UIScrollSnap::OnBeginDrag(const PointerEvent& /*pointer*/) {
    KillScroll();
    SetChanging(true);
    // The scroll just killed may have switched scrolling off, and its completion will no longer
    // switch it back on.
    AllowScrolling(itemsLength() > minimumItemsDisabale);
}

void UIScrollSnap::OnEndDrag(const PointerEvent& /*pointer*/) {
    // Cleared before Release, whose ScrollTo would otherwise be dropped. If it is set again
    // afterwards, Release has started a scroll that will do the settling.
    SetChanging(false);
    Release();
    if (isChanging || currentIndex < 0) return;
    // A list that is let go without any speed must settle on an item too.
    Measure();
    UpdateSnap();
    // Matches no item, so AfterFrame snaps once the list is still, even if the current item has
    // not changed.
    indexToSnap = -1;
}

void UIScrollSnap::AfterFrame() {
    if (items.empty()) return;
    const float nearest = Measure();
    if (!isChanging && currentIndex != -1 && Overscroll() != 0) {
        indexToSnap = Overscroll() < 0 ? 0 : itemsLength() - 1;
        ScrollTo(indexToSnap, false, 0.5f);
    }
    // Compares the nearest distance with that of the last UpdateSnap. With deltaToSnap at 1, a
    // change of up to 0.0001 counts as rest horizontally and up to 0.001 vertically.
    const bool atRest = std::abs(minDistance - nearest) * (axis == 0 ? 10000 : 1000) <= deltaToSnap;
    if (!atRest) return UpdateSnap();
    if (isChanging || indexToSnap == currentIndex) return;
    indexToSnap = currentIndex;
    ScrollTo(currentIndex);
}

// Answers the distance of the nearest item.
float UIScrollSnap::Measure() {
    const float center = centerTransform ? centerTransform->transform.Position()[axis] : 0;
    float nearest = std::numeric_limits<float>::max();
    // An entry whose transform is gone keeps this largest distance and so cannot win against a
    // live one.
    distReposition.assign(items.size(), nearest);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].transform) distReposition[i] = center - items[i].transform->Position()[axis];
        nearest = std::min(nearest, std::abs(distReposition[i]));
    }
    return nearest;
}

// Reads distReposition by item index, so Measure must have run since items last changed.
void UIScrollSnap::UpdateSnap() {
    minDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].transform) continue;
        Present(items[i], distReposition[i]);
        // Of two items equally near, the later one wins.
        if (std::abs(distReposition[i]) > minDistance) continue;
        minDistance = std::abs(distReposition[i]);
        // While changing, the index stays at the scroll's target or at the item where the drag
        // began.
        if (!isChanging && currentIndex >= 0) currentIndex = static_cast<int>(i);
    }
}

float UIScrollSnap::Reach(const Handle<RectTransform>& marker, float fallback) const {
    // With an itemLength of 110 and a world scale of 0.01, the default reach of three items is 3.3
    // world units.
    if (!marker || !centerTransform) return fallback * contentRect->transform.WorldScale()[axis];
    return (marker->transform.Position() - centerTransform->transform.Position())[axis];
}

void UIScrollSnap::Fade(ItemRect& entry, float nearness) const {
    // With the defaults, a nearness of 0.2 gives alpha 0.5, and 0.4 or more is opaque. The inner
    // min keeps the lower bound from exceeding the upper, which clamp requires.
    if (entry.canvasGroup) entry.canvasGroup->alpha = std::clamp(nearness * alphaExtra, std::min(minAlpha, 1.0f), 1.0f);
}

void UIScrollSnap::Shrink(ItemRect& entry, float nearness) const {
    const float scale = std::clamp(nearness * scaleExtra, std::min(minScale, 1.0f), 1.0f);
    entry.transform->SetLocalScale({scale, scale, 1});
}

void UIScrollSnap::Recede(ItemRect& entry, float nearness, float turn) const {
    Transform& moved = *entry.transform;
    if (scaleRotate != 0) moved.SetLocalEuler({0, turn * scaleRotate, 0});
    // Depth grows from 0 at the centre to localZ at the bound: a nearness of 0.25 gives 165 of the
    // default 220. x and y stay as the layout set them.
    if (localZ != 0) moved.SetLocalPosition({Vec2(moved.LocalPosition()), (1 - nearness) * localZ});
}

void UIScrollSnapHorizontal::WhenCreated() {
    UIScrollSnap::WhenCreated();
    if (centerTransform) scrollRect->transform.SetPosition(centerTransform->transform.Position());
}

Component* UIScrollSnapHorizontal::AddItem(Finder find, int index, bool worldPositionStays) {
    const int countBefore = itemsLength();
    Component* added = UIScrollSnap::AddItem(find, index, worldPositionStays);
    // The count tells whether an entry was added; a null result could also mean that the copy
    // lacks the wanted component.
    Toggle* dot = dotHelper && itemsLength() > countBefore ? dotHelper->Add<Toggle>() : nullptr;
    if (!dot) return added;
    // Set before subscribing, so it cannot reach the handler below.
    dot->SetIsOn(false);
    dot->onValueChanged.Subscribe(this, [this, dot](bool on) {
        // Looked up at each change, because removing an earlier dot shifts the pages.
        const int page = dotHelper->IndexOf(dot->transform);
        // Announce switches on the dot of the current page itself, and that must not start another
        // scroll.
        if (on && page != currentIndex) ScrollTo(page, true);
    });
    return added;
}

void UIScrollSnapHorizontal::RemoveChild(int index, bool destroy) {
    UIScrollSnap::RemoveChild(index, destroy);
    if (dotHelper) dotHelper->RemoveChild(index, destroy);
}

void UIScrollSnapHorizontal::RemoveAllChildren(bool destroy) {
    UIScrollSnap::RemoveAllChildren(destroy);
    // The base call has already removed dots one by one through RemoveChild; this clears any left
    // over.
    if (dotHelper) dotHelper->RemoveAllChildren(destroy);
}

float UIScrollSnapHorizontal::RestPosition(int index) const {
    // With an itemLength of 110, a spacing of 10 and content of no width, index 0 rests at -50,
    // half an item, and index 2 at -270.
    return -(itemLength * static_cast<float>(index) - (contentRect->Width() - itemLength) / 2 - layoutGroupSpacing / 2);
}

int UIScrollSnapHorizontal::Overscroll() const {
    const float x = contentRect->AnchoredPosition().x;
    // For three items of 110, x above 55 is past the first and x below -275 is past the last.
    return x > itemLength / 2 ? -1 : -itemLength / 2 - x > deltaMax ? 1 : 0;
}

void UIScrollSnapHorizontal::Present(ItemRect& entry, float offset) {
    const float rightX = Reach(rightTransform, kItemsInSight * itemLength);
    const float leftX = Reach(leftTransform, -kItemsInSight * itemLength);
    const bool inSight = offset <= rightX && offset >= leftX;
    // The entry itself stays active, so Measure still follows it and it can come back into sight.
    if (entry.child) entry.child->SetActive(inSight);
    if (!inSight) return;
    const float nearness = Nearness(offset, offset > 0 ? rightX : leftX);
    if (minAlpha != 1) Fade(entry, nearness);
    if (minScale != 1) Shrink(entry, nearness);
    Recede(entry, nearness, rightX == 0 ? 0 : offset / rightX);
}

void UIScrollSnapHorizontal::OnBeginDrag(const PointerEvent& pointer) {
    UIScrollSnap::OnBeginDrag(pointer);
    // Taken after the base has stopped any running scroll, so the swipe is measured from where the
    // content was caught.
    dragStartX = contentRect->transform.LocalPosition().x;
}

void UIScrollSnapHorizontal::Release() {
    if (!useFastSwipe) return;
    const float delta = dragStartX - contentRect->transform.LocalPosition().x;
    const bool fast = std::abs(scrollRect->velocity.x) > fastSwipeThreshold;
    if (fast) scrollRect->StopMovement();
    // With an itemLength of 110, a slow drag of 40 returns to the current item and one of 60 steps
    // on. A fast one steps whatever its length, in the direction of the drag.
    if (!fast && std::abs(delta) <= itemLength / 2) return ScrollTo(currentIndex, true);
    Step(delta > 0 ? 1 : -1, kStepTime);
}

void UIScrollSnapHorizontal::Announce() {
    if (Toggle* dot = dotHelper ? dotHelper->Get<Toggle>(currentIndex) : nullptr) dot->SetIsOn(true);
    UIScrollSnap::Announce();
    OnChanged.Raise(currentIndex);
}

void UIScrollSnapVertical::WhenCreated() {
    UIScrollSnap::WhenCreated();
    if (centerTransform && viewPortTransform) {
        viewPortTransform->transform.SetPosition(centerTransform->transform.Position());
    }
}

void UIScrollSnapVertical::UpdateLayout() {
    if (items.empty() && centerTransform) {
        Tweens::AnchoredMove(*contentRect, Axis::Y, centerTransform->transform.Position().y, 0.125f).SetRealTime();
    }
    UIScrollSnap::UpdateLayout();
}

// For three items of 100 and the default deltaToSnap, the slack is 50: y below 0 is past the first
// item and y above 300 past the last.
int UIScrollSnapVertical::Overscroll() const {
    const float pastFirst = contentRect->AnchoredPosition().y - itemLength / 2;
    const float slack = deltaToSnap * 50;
    return -pastFirst > slack ? -1 : pastFirst - deltaMax > slack ? 1 : 0;
}

void UIScrollSnapVertical::Present(ItemRect& entry, float offset) {
    const float topY = Reach(topTransform, kItemsInSight * itemLength);
    const float bottomY = Reach(bottomTransform, -kItemsInSight * itemLength);
    const float nearness = Nearness(offset, offset < 0 ? topY : bottomY);
    if (entry.child) entry.child->SetActive(nearness > 0);
    if (nearness < 0) return;
    Fade(entry, nearness);
    Shrink(entry, nearness);
    Recede(entry, nearness, topY == 0 ? 0 : -offset / topY);
}

void UIScrollSnapVertical::OrderChild() {
    if (!verticalLayoutGroup || transform.ChildCount() == 0) return;
    const int count = verticalLayoutGroup->transform.ChildCount();
    // Moves the first child behind those not yet moved: with a count of 3, A B C becomes B C A and
    // then C B A.
    for (int i = 1; i < count; ++i) transform.Child(0).SetSiblingIndex(count - i);
    Layout::Rebuild(verticalLayoutGroup->rect);
}

}  // namespace kb
