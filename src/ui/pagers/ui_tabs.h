#pragma once

#include <string>

#include "engine/canvas/pointer.h"
#include "ui/game_object_extend.h"

namespace kb {

class Button;
class HorizontalLayoutGroup;
class ScrollView;

// One page of the tabs.
class TabObj : public Component {
public:
    Event<Handle<TabObj>> OnSelected;
    Event<float> OnOutOfScreen;
    int index = 0;
    // The strip's anchored x that centres this page.
    float position = 0;
    // Switched off while the page is out of view.
    Handle<SceneObject> content;
    Handle<Button> button;
    Handle<RectTransform> rectTransform;
    Handle<Component> component;

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value) { isSelected = value; }
    TabObj& UpdatePosition(int newIndex, const std::string& title, float center, float gap);
    void OutOfSceen(float delta) { OnOutOfScreen.Raise(delta); }

    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(component.Get());
    }
    template <class T>
    T* Set() {
        if (!object.Get<T>()) component = object.Add<T>();
        return Get<T>();
    }

    void WhenCreated() override;

private:
    bool isSelected = false;
};

// A row of page dots: a list of toggles.
class UIDotsIndicator : public GameObjectExtend {
public:
    Event<bool> OnSelected;

    // One dot for each entry, whatever it holds.
    template <class List>
    void Init(const List& list) {
        MakeDots(std::size(list));
    }

private:
    void MakeDots(std::size_t count);
};

// The one strip of pages that is swiped a page at a time.
class UITabs : public GameObjectExtend, public DragHandler {
public:
    static inline Handle<UITabs> instance;
    static inline Event<int, Handle<TabObj>> OnChanged;
    static inline Event<bool> OnChanging;
    static inline bool isChanging = false;
    // Of a page; measured once.
    static inline float itemWidth = 0;

    Handle<ScrollView> scrollRect;
    // What the finger drags; the strip lies in it.
    Handle<RectTransform> contentRectTransform;
    Handle<RectTransform> tabsRectTransform;
    Handle<HorizontalLayoutGroup> tabsHorizontalLayoutGroup;
    std::vector<Handle<TabObj>> itemsList;
    Handle<GameObjectExtend> dotsIndicator;
    Handle<RectTransform> centerPosition;
    Handle<Button> scrollNextButton, scrollPrevButton;

    static int CurrentIndex() { return instance ? instance->currentIndex : -1; }
    static void SetCurrentIndex(int value);
    static Handle<TabObj> CurentItem() { return instance ? instance->currentItem : nullptr; }
    static void SetCurentItem(Handle<TabObj> tab);
    static std::vector<Handle<TabObj>>& ItemsList() { return instance->itemsList; }
    static Handle<RectTransform> TabsRectTransform() { return instance ? instance->tabsRectTransform : nullptr; }
    static Handle<GameObjectExtend> DotsIndicator() { return instance ? instance->dotsIndicator : nullptr; }
    static float layoutGroupSpacing();
    static float center();

    // All are dropped during a drag or another scroll. By index, the time grows with the distance.
    static void ScrollNext(float timeAnimation, Action actionOnDone = {});
    static void ScrollPrev(float timeAnimation, Action actionOnDone = {});
    static void ScrollTo(int index, float timeAnimation, Action actionOnDone = {});
    static void ScrollTo(TabObj& tab, float timeAnimation, Action actionOnDone = {});
    static void UpdateLayout();
    static void HideContentOnOutOfScreen();

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    static Handle<TabObj> PageAt(int index);
    static void AddDot(int page);
    Routine LayOutWhenSized();

    int currentIndex = -1;
    Handle<TabObj> currentItem;
    Vec2 startPosition;
};

}  // namespace kb
