/*
 * Lays the pages side by side on a strip and slides the strip until one page rests at the centre.
 * Buttons, dots and finished drags all lead to ScrollTo, which looks a page up by its index and
 * tweens the strip to that page's position; when the tween ends, the index becomes current and
 * OnChanged is raised. Layout waits for the pages to have widths, because positions are worked out
 * from them. The static methods act on the one object in instance, and isChanging, set by drags
 * and scrolls alike, keeps a second scroll from starting.
 */
#include "ui/pagers/ui_tabs.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/core/per_scene.h"
#include "foundation/transform_extend.h"

namespace kb {
namespace {

constexpr float kStepTime = 0.25f;

// Being static, both outlive a single UITabs. An isChanging left true would make ScrollTo drop its
// calls, and itemWidth is measured only while it is 0.
const ResetWithScene reset(UITabs::isChanging, UITabs::itemWidth);

}  // namespace

void TabObj::WhenCreated() {
    if (!rectTransform) rectTransform = RectTransform::Of(object);
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(this, [this] { OnSelected.Raise(this); });
}

TabObj& TabObj::UpdatePosition(int newIndex, const std::string& /*title*/, float center, float gap) {
    const float width = rectTransform->Width();
    index = newIndex;
    // Negative because the strip moves left to bring later pages in. With width 100, gap 10,
    // center 0 and index 2 this is -(50 + 220) = -270.
    position = -(width / 2 + center + (width + gap) * static_cast<float>(index));
    return *this;
}

void UIDotsIndicator::MakeDots(std::size_t count) {
    RemoveAllChildren();
    for (std::size_t i = 0; i < count; ++i) {
        Toggle* dot = Add<Toggle>();
        if (!dot) continue;
        dot->SetIsOn(false);
        dot->onValueChanged.Clear();
        dot->onValueChanged.Subscribe(this, [this](bool on) {
            if (on) OnSelected.Raise(true);
        });
    }
}

void UITabs::WhenCreated() {
    GameObjectExtend::WhenCreated();
    instance = this;
}

void UITabs::BeforeFirstFrame() {
    if (scrollNextButton) scrollNextButton->onClick.Subscribe(this, [] { ScrollNext(kStepTime); });
    if (scrollPrevButton) scrollPrevButton->onClick.Subscribe(this, [] { ScrollPrev(kStepTime); });
    // UpdateLayout does nothing without a current item, so the first page is put in place here
    // while currentIndex is still -1.
    if (!itemsList.empty()) currentItem = itemsList.front();
    StartRoutine(LayOutWhenSized());
}

Routine UITabs::LayOutWhenSized() {
    for (std::size_t i = 0; i < itemsList.size(); ++i) {
        // The entry and the list's size are read afresh for each page, as the list may change
        // while this waits. Empty entries are passed over.
        const Handle<RectTransform> page = itemsList[i] ? itemsList[i]->rectTransform : nullptr;
        while (page && page->Width() == 0) co_await NextFrame();
        if (page && itemWidth == 0) itemWidth = page->Width();
    }
    UpdateLayout();
}

float UITabs::layoutGroupSpacing() {
    return instance && instance->tabsHorizontalLayoutGroup ? instance->tabsHorizontalLayoutGroup->spacing : 0;
}

float UITabs::center() {
    return instance && instance->centerPosition ? instance->centerPosition->AnchoredPosition().x : 0;
}

Handle<TabObj> UITabs::PageAt(int index) {
    for (const Handle<TabObj>& page : ItemsList()) {
        if (page && page->index == index) return page;
    }
    return nullptr;
}

void UITabs::SetCurrentIndex(int value) {
    // The index is stored before the dot is switched on, so the dot's listener asks ScrollTo for
    // the page that is already current and nothing moves.
    if (std::exchange(instance->currentIndex, value) != value || !CurentItem()) SetCurentItem(PageAt(value));
    if (Toggle* dot = DotsIndicator() ? DotsIndicator()->Get<Toggle>(value) : nullptr) {
        dot->SetIsOn(true);
        AnimatorExtend::SetTrigger(dot->animator, AnimatorBase::Pressed);
    }
}

void UITabs::SetCurentItem(Handle<TabObj> tab) {
    if (tab == CurentItem()) return;
    if (CurentItem()) CurentItem()->SetIsSelected(false);
    instance->currentItem = tab;
    if (tab) tab->SetIsSelected(true);
}

void UITabs::UpdateLayout() {
    if (DotsIndicator()) DotsIndicator()->RemoveAllChildren();
    const Handle<RectTransform> strip = TabsRectTransform();
    if (!CurentItem() || !strip) return;
    for (int i = 0; i < std::ssize(ItemsList()); ++i) {
        if (ItemsList()[i]) ItemsList()[i]->UpdatePosition(i, std::to_string(i + 1), center(), layoutGroupSpacing());
        // Empty entries get a dot too, so that a dot's place in the row equals its page index,
        // which SetCurrentIndex relies on.
        AddDot(i);
    }
    // PageAt compares the index stored in each page, so this must follow the loop. The first
    // layout turns -1 into 0.
    SetCurrentIndex(std::max(CurrentIndex(), 0));
    strip->SetAnchoredPosition({CurentItem()->position, strip->AnchoredPosition().y});
    HideContentOnOutOfScreen();
}

void UITabs::AddDot(int page) {
    Toggle* dot = DotsIndicator() ? DotsIndicator()->Add<Toggle>() : nullptr;
    if (!dot) return;
    dot->SetIsOn(false);
    dot->onValueChanged.Subscribe(instance.Get(), [page](bool on) {
        if (on) ScrollTo(page, kStepTime);
    });
}

void UITabs::ScrollNext(float timeAnimation, Action actionOnDone) {
    ScrollTo(CurrentIndex() + 1, timeAnimation, std::move(actionOnDone));
}

void UITabs::ScrollPrev(float timeAnimation, Action actionOnDone) {
    ScrollTo(CurrentIndex() - 1, timeAnimation, std::move(actionOnDone));
}

void UITabs::ScrollTo(int index, float timeAnimation, Action actionOnDone) {
    // An index beyond either end finds no page, so ScrollNext on the last page does nothing and
    // its action is not called.
    const Handle<TabObj> page = instance && index != CurrentIndex() ? PageAt(index) : nullptr;
    const auto pages = static_cast<float>(std::abs(CurrentIndex() - index));
    // Two pages away with a timeAnimation of 0.25 takes 2 * 0.75 * 0.25 = 0.375 seconds.
    if (page) ScrollTo(*page, pages * 0.75f * timeAnimation, std::move(actionOnDone));
}

void UITabs::ScrollTo(TabObj& tab, float timeAnimation, Action actionOnDone) {
    if (std::exchange(isChanging, true)) return;
    instance->scrollRect->horizontal = false;
    Tweens::AnchoredMove(*TabsRectTransform(), Axis::X, tab.position, timeAnimation)
        .SetRealTime()
        .OnUpdate(HideContentOnOutOfScreen)
        .OnComplete([index = tab.index, actionOnDone] {
            instance->scrollRect->horizontal = true;
            // Cleared before the events and the action, so that a listener can start the next
            // scroll. OnChanging is raised while CurrentIndex is still the old page.
            isChanging = false;
            OnChanging.Raise(false);
            SetCurrentIndex(index);
            OnChanged.Raise(CurrentIndex(), CurentItem());
            CallIfSet(actionOnDone);
        });
}

void UITabs::HideContentOnOutOfScreen() {
    const Handle<RectTransform> strip = TabsRectTransform(), view = instance->contentRectTransform;
    if (!strip || !view) return;
    for (const Handle<TabObj>& page : ItemsList()) {
        if (!page) continue;
        const float delta = std::abs(strip->AnchoredPosition().x - page->position);
        // A page exactly one view width away stays active. With a view and page step of 1080, the
        // neighbours remain on and pages 2160 away go off.
        const bool outOfView = delta > view->Width();
        if (page->content) page->content->SetActive(!outOfView);
        if (outOfView) page->OutOfSceen(delta);
    }
}

void UITabs::OnBeginDrag(const PointerEvent& pointer) {
    isChanging = true;
    OnChanging.Raise(true);
    scrollRect->horizontal = itemsList.size() > 1;
    startPosition = pointer.position;
}

void UITabs::OnEndDrag(const PointerEvent& pointer) {
    // Must come before ScrollNext or ScrollPrev, which would otherwise be dropped as if the drag
    // were still going on.
    isChanging = false;
    OnChanging.Raise(false);
    // The pointer moves in pixels, and pages are measured in canvas units.
    const float diff = startPosition.x - pointer.position.x;
    // The swipe must pass half a page: an itemWidth of 1080 at a world scale of 0.5 needs more
    // than 270 pixels. A drag from x 500 to 200 gives 300, which is positive and so goes to the
    // next page.
    if (std::abs(diff) <= itemWidth / 2 * contentRectTransform->transform.WorldScale().x) return;
    const float elasticity = scrollRect->elasticity;
    Tweens::AnchoredMove(*contentRectTransform, Vec2(), elasticity * 0.5f).SetRealTime();
    scrollRect->StopMovement();
    scrollRect->horizontal = false;
    diff > 0 ? ScrollNext(elasticity) : ScrollPrev(elasticity);
}

}  // namespace kb
