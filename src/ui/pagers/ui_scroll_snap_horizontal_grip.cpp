/*
 * Snaps a horizontally scrolled grid to whole columns. Each frame scales the entries by their
 * distance to the edges and notes the nearest column in indexToSnap; the KeepSnapping routine
 * turns that into a scroll every half second. isChanging holds ScrollTo back during drags, glides
 * and running moves. Columns are found once from the entries' positions and then reused.
 */
#include "ui/pagers/ui_scroll_snap_horizontal_grip.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/log.h"

namespace kb {

void UIScrollSnapHorizontalGrip::WhenCreated() {
    OnChanged.Raise(currentIndex);
    if (!scrollRect) scrollRect = object.Get<ScrollView>();
    scrollRect->onValueChanged.Subscribe(this, [this](Vec2 position) {
        // Movement is judged in ten-thousandths of the scroll range: 0.12345 becomes 1234, and a
        // change that leaves this number alone counts as standing still.
        const int scrollPos = static_cast<int>(std::floor(position.x * 10000));
        moved = std::exchange(lastScrollPos, scrollPos) != scrollPos;
        isChanging = moved || IsBusy();
    });
}

bool UIScrollSnapHorizontalGrip::IsBusy() const {
    return scrollRect->IsDragging() || Tweens::IsTweening(&contentView->transform);
}

void UIScrollSnapHorizontalGrip::AfterFrame() {
    // The view says nothing once it has stopped, so the end of a glide is noticed here.
    if (!std::exchange(moved, false) && !IsBusy()) isChanging = false;
    UpdateScale();
    // At a column width of 200, x = -330 gives 1.65 and so column 2.
    const int nearest = itemWidth > 0 ? RoundToInt(-contentView->AnchoredPosition().x / itemWidth) : 0;
    // The upper limit is applied last and wins if LastColumn is below 0; ScrollTo then refuses the
    // index.
    indexToSnap = std::min(std::max(nearest, 0), LastColumn());
}

Routine UIScrollSnapHorizontalGrip::KeepSnapping() {
    while (true) {
        UpdateSnap();
        co_await RealSeconds(0.5f);
    }
}

void UIScrollSnapHorizontalGrip::UpdateSnap() {
    // At a width of 200, being 20 to 100 units off forces a move back to the same column. Less is
    // tolerated, and further off another column is nearest, which needs no force.
    const float astray = std::abs(-contentView->AnchoredPosition().x - itemWidth * static_cast<float>(currentIndex));
    ScrollTo(indexToSnap, astray > 0.1f * itemWidth && astray < 0.5f * itemWidth);
}

void UIScrollSnapHorizontalGrip::ScrollTo(int index, bool force, Action onDone, float animationTime, float delayTime) {
    if (index < 0 || index > LastColumn() || isChanging || (index == currentIndex && !force)) return;
    Log::Info(fmt::format("Scroll to index = {}/{}", indexToSnap, LastColumn()));
    isChanging = true;
    currentIndex = index;
    const float target = -itemWidth * static_cast<float>(index);
    // At an animationTime of 0.0025, 400 units take one second.
    const float duration = std::clamp(std::abs(contentView->AnchoredPosition().x - target) * animationTime, 0.5f, 1.5f);
    Tweens::AnchoredMove(*contentView, Vec2(target, 0), duration, true)
        .SetDelay(delayTime)
        .SetRealTime()
        .OnComplete([self = Handle<UIScrollSnapHorizontalGrip>(this), onDone] {
            if (self) self->isChanging = false;
            // Called even if the pager is gone, so onDone must not depend on it.
            CallIfSet(onDone);
        });
}

int UIScrollSnapHorizontalGrip::IndexOfChild(const SceneObject& entry) {
    UpdateLayout();
    for (int column = 0; column <= LastColumn(); ++column) {
        for (const Handle<Transform>& member : rectTransformGroups[column]) {
            if (member.Get() == &entry.transform) return column;
        }
    }
    return -1;
}

void UIScrollSnapHorizontalGrip::UpdateLayout() {
    // Found columns are kept, so entries added later go unnoticed until one of the two lists is
    // emptied.
    if (rectTransforms.empty() || rectTransformGroups.empty()) FindColumns();
    UpdateScale();
}

void UIScrollSnapHorizontalGrip::FindColumns() {
    // Columns are told apart by position, so pending layout has to be applied first.
    Layout::Flush();
    rectTransforms.clear();
    rectTransformGroups.clear();
    for (Transform* entry : contentView->transform.Children()) {
        if (!entry->object.IsActiveInHierarchy()) continue;
        rectTransforms.emplace_back(entry);
        // Entries with exactly the same x share a column: x of 0, 0, 200 and 200 make two. They
        // are numbered in the order the children first reach them.
        const auto column = std::ranges::find(rectTransformGroups, entry->Position().x,
                                              [](const auto& members) { return members.front()->Position().x; });
        (column == rectTransformGroups.end() ? rectTransformGroups.emplace_back() : *column).emplace_back(entry);
    }
}

void UIScrollSnapHorizontalGrip::UpdateScale() {
    if (!startPos || !endPos) return;
    const float left = startPos->transform.Position().x, right = endPos->transform.Position().x;
    for (const Handle<Transform>& entry : rectTransforms) {
        if (!entry || entry->ChildCount() == 0) continue;
        // The distance to the nearer edge, negative outside. With edges at -5 and 5, an entry at 4
        // has 1, which a scaleExtra of 0.5 turns into half size.
        const float inside = std::min(entry->Position().x - left, right - entry->Position().x);
        entry->Child(0).object.SetActive(inside >= 0);
        if (inside >= 0) entry->Child(0).SetLocalScale(Vec3(Clamp01(inside * scaleExtra)));
    }
}

void UIScrollSnapHorizontalGrip::OnBeginDrag(const PointerEvent& /*pointer*/) {
    Tweens::Kill(&contentView->transform);
    // The killed move will not clear this any more, so OnEndDrag does. It also keeps KeepSnapping
    // from pulling against the finger.
    isChanging = true;
    UpdateLayout();
}

void UIScrollSnapHorizontalGrip::OnEndDrag(const PointerEvent& /*pointer*/) {
    Tweens::Kill(&contentView->transform);
    isChanging = false;
}

}  // namespace kb
