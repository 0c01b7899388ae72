/*
 * Drives the scroll-snap pagers, the tabs, the row of dots and the grid by drags, buttons and
 * dots, and checks where each comes to rest. Most tests get a five-item pager from BuildPager, act
 * on it, let time run and compare the index with the item's real position. Change events gather in
 * one list, announced, whose exact contents show both missing and surplus events. Distances are
 * chosen around the 200-unit cells or 600-unit pages, so the expected index follows from simple
 * division.
 */
#include "engine/canvas/canvas.h"
#include "ui/interface_test.h"
#include "ui/pagers/ui_scroll_snap.h"
#include "ui/pagers/ui_scroll_snap_horizontal_grip.h"
#include "ui/pagers/ui_tabs.h"

namespace kb {
namespace {

using namespace look;
using testing::ElementsAre;

void MakeCell(SceneObject& root) {
    Image& card = Card(RectTransform::Of(root).SetSize({200, 200}), {200, 200});
    card.object.Add<CanvasGroup>();
    Picture(card.rect, Art::Trophy, 120);
}

// The capture adds the ToggleGroup once, when the template is made, so dots created later all join
// that one group.
UIDotsIndicator& Dots(RectTransform& parent) {
    RectTransform& row = At(Anchor::kBottom, {0, 200}, Row(parent, 0));
    auto& dots = row.object.Add<UIDotsIndicator>();
    dots.contentRect = row;
    dots.item = Template("Dot", [group = Handle(row.object.Add<ToggleGroup>())](SceneObject& root) {
        PageDot(RectTransform::Of(root)).SetGroup(group);
    });
    return dots;
}

// The view scrolls along one axis only: horizontal and vertical are set to opposite values.
ScrollView& View(const Interface& ui, Vec2 size, bool horizontal) {
    Backdrop(ui.screens);
    auto& view = Box(ui.screens, "View", size).object.Add<ScrollView>();
    view.content = Box(view.rect, "Content", {});
    view.horizontal = horizontal;
    view.vertical = !horizontal;
    return view;
}

class PagersTest : public InterfaceTest {
protected:
    // The start anchor also picks the axis: kLeft gives a horizontal view, and another anchor a
    // vertical one. The caller has to pass a layout group that matches.
    template <class Pager, class Group>
    Pager& BuildPager(Vec2 start) {
        Handle<Pager> pager;
        Build([&](const Interface& ui) {
            ScrollView& view = View(ui, {720, 720}, start == Anchor::kLeft);
            // Unrestricted movement lets a drag carry the content past its ends, so the pager
            // itself has to bring it back.
            view.movement = ScrollMovement::Unrestricted;
            auto& group = view.content->object.Add<Group>();
            group.childAlignment = start;
            pager = view.object.Add<Pager>();
            pager->item = Template("Cell", MakeCell);
            pager->centerTransform = Box(ui.screens, "Center", {});
            // Mind the names: in the tests below "Prev" leads to the higher index and "Next" to
            // the lower.
            pager->scrollNextButton = At(Anchor::kTopLeft, {}, IconButton(ui.screens, "Next", kBlue, "remove")).button;
            pager->scrollPrevButton = At(Anchor::kTopRight, {}, IconButton(ui.screens, "Prev", kBlue, "add")).button;
            // Pagers without a dotHelper member skip this at compile time, so one builder serves
            // both kinds.
            if constexpr (requires { pager->dotHelper; }) pager->dotHelper = Dots(ui.screens);
        });
        for (int i = 0; i < 5; ++i) pager->template Add<RectTransform>();
        pager->UpdateLayout();
        pager->ScrollTo(0);
        RunSeconds(1);
        // Subscribed only after the first scroll has had a second to settle, so announced starts
        // empty and holds just what the test causes.
        pager->onChangedEvent.Subscribe(scene.get(), [this](int index) { announced.push_back(index); });
        return *pager;
    }

    // Checks the index and then the real place, as an index could be right while the item still
    // stands off centre. The ASSERT comes first so that a wrong index ends the check before the
    // position is compared.
    void ExpectRestOn(UIScrollSnap& pager, int index) {
        RunSeconds(4);
        ASSERT_EQ(pager.currentIndex, index);
        const Vec2 middle(pager.centerTransform->transform.Position());
        EXPECT_LT(glm::distance(Vec2(pager.items[index].transform->Position()), middle), 0.5f);
    }

    void TapDot(GameObjectExtend& dots, int index) { Tap(dots.Get<Toggle>(index)->rect.WorldRect().Center()); }

    // Indices in the order they were reported. The tabs test adds 100 for a tapped page, and the
    // dots test stores a bool as 0 or 1.
    std::vector<int> announced;
};

// Starting at 0, a slow drag of 260 over cells of 200 is nearest to one step, so the pager rests
// on 1, and "Prev" takes it to 2.
TEST_F(PagersTest, TheCarouselRestsOnAnItemAfterDragsSwipesAndButtons) {
    auto& pager = BuildPager<UIScrollSnapHorizontal, HorizontalLayoutGroup>(Anchor::kLeft);
    // At rest on item 0, the content of the item four places away is expected to be switched off.
    EXPECT_FALSE(pager.items[4].child->IsActiveSelf());
    Drag(pager.scrollRect->rect, {-260, 0});
    ExpectRestOn(pager, 1);
    Press("Prev");
    ExpectRestOn(pager, 2);
    Photograph("carousel");
    // 80 units are less than half a cell, so distance alone would fall back to 2. Lifting without
    // a rest keeps the finger's speed, and the fast swipe turns that into a step to 1.
    pager.useFastSwipe = true;
    Drag(pager.scrollRect->rect, {80, 0}, 0);
    ExpectRestOn(pager, 1);
    // An index past the end is held to the last of the five items, 4.
    pager.ScrollTo(99);
    ExpectRestOn(pager, 4);
    Press("Prev");
    ExpectRestOn(pager, 4);
    Press("Next");
    ExpectRestOn(pager, 3);
    // One entry for each of the six actions: "Prev" at the last item stays on 4 yet announces it
    // again.
    EXPECT_THAT(announced, ElementsAre(1, 2, 1, 4, 4, 3));
}

// Once index 1 of five is gone, the former item 3 holds index 2, and the dot at that index has to
// lead to it.
TEST_F(PagersTest, DotsFollowTheirItemsThroughRemovals) {
    auto& pager = BuildPager<UIScrollSnapHorizontal, HorizontalLayoutGroup>(Anchor::kLeft);
    pager.RemoveChild(1);
    pager.UpdateLayout();
    RunFrames();
    TapDot(*pager.dotHelper, 2);
    ExpectRestOn(pager, 2);
    EXPECT_THAT(announced, ElementsAre(2));
}

TEST_F(PagersTest, TheVerticalListComesBackFromBeyondItsEnd) {
    auto& pager = BuildPager<UIScrollSnapVertical, VerticalLayoutGroup>(Anchor::kTop);
    // Pulls the list away from its first item, where there is nothing before it, so it has to
    // return to 0.
    Drag(pager.scrollRect->rect, {0, -300});
    ExpectRestOn(pager, 0);
    Press("Prev");
    ExpectRestOn(pager, 1);
    Photograph("vertical_pager");
    // 380 / 200 is 1.9, nearest to two steps, so the list goes from 1 to 3.
    Drag(pager.scrollRect->rect, {0, 380});
    ExpectRestOn(pager, 3);
}

TEST_F(PagersTest, TabsTurnForMoreThanHalfAPageAndForDotsAndButtons) {
    Build([&](const Interface& ui) {
        ScrollView& view = View(ui, {600, 600}, true);
        auto& tabs = view.object.Add<UITabs>();
        tabs.scrollRect = view;
        tabs.contentRectTransform = view.content->SetSize({600, 600});
        tabs.tabsRectTransform = Row(*view.content).SetPivot(Anchor::kLeft);
        tabs.tabsHorizontalLayoutGroup = tabs.tabsRectTransform->object.Get<HorizontalLayoutGroup>();
        tabs.dotsIndicator = Dots(ui.screens);
        tabs.scrollPrevButton = At(Anchor::kTopLeft, {}, IconButton(ui.screens, "Prev", kBlue, "remove")).button;
        tabs.scrollNextButton = At(Anchor::kTopRight, {}, IconButton(ui.screens, "Next", kBlue, "add")).button;
        for (const char* title : {"One", "Two", "Three"}) {
            auto& page = Card(*tabs.tabsRectTransform, {600, 600}).object.Add<TabObj>();
            page.content = InkLabel(RectTransform::Of(page.object), title).object;
            page.button = page.object.Add<Button>();
            // The added 100 keeps taps on a page apart from page turns, which go into the same
            // list.
            page.OnSelected.Subscribe(&page, [this](Handle<TabObj> tab) { announced.push_back(100 + tab->index); });
            tabs.itemsList.emplace_back(page);
        }
    });
    // Subscribed after the build, so events raised during set-up are not recorded.
    UITabs::OnChanged.Subscribe(scene.get(), [this](int index, Handle<TabObj>) { announced.push_back(index); });
    // On pages 600 wide, 360 to the right from the first page leads nowhere, 240 to the left is
    // under half a page and springs back, and 360 to the left turns to page 1. Three drags thus
    // give one event.
    for (const float pages : {0.6f, -0.4f, -0.6f}) {
        Drag(UITabs::instance->scrollRect->rect, {600 * pages, 0});
        RunSeconds(1);
    }
    EXPECT_TRUE(Shows("Two"));
    Photograph("tabs");
    TapDot(*UITabs::DotsIndicator(), 2);
    RunSeconds(1);
    EXPECT_THAT(announced, ElementsAre(1, 2));
    EXPECT_TRUE(UITabs::CurentItem()->IsSelected());
    EXPECT_FALSE(UITabs::ItemsList()[0]->content->IsActiveSelf());

    // "Next" on the last page, 2, announces nothing; "Prev" then turns to 1. The tap that follows
    // reaches the page's own button and adds 101.
    for (const char* step : {"Next", "Prev"}) {
        Press(step);
        RunSeconds(1);
    }
    Tap(UITabs::CurentItem()->rectTransform->WorldRect().Center());
    EXPECT_THAT(announced, ElementsAre(1, 2, 1, 101));

    // A page that is gone is passed over, and cannot be turned to.
    UITabs::ItemsList()[2]->object.Destroy();
    RunFrames();
    UITabs::UpdateLayout();
    Press("Next");
    RunSeconds(1);
    EXPECT_EQ(UITabs::CurrentIndex(), 1);
    EXPECT_TRUE(Shows("Two"));
}

// The second Init replaces the four dots of the first, so two controls remain and not six. Each
// tap reports one true; the dot that goes out adds no 0.
TEST_F(PagersTest, ARowOfDotsIsMadeAfreshAndReportsEachDotThatIsLit) {
    Handle<UIDotsIndicator> dots;
    Build([&](const Interface& ui) { dots = Dots(ui.screens); });
    dots->OnSelected.Subscribe(scene.get(), [this](bool on) { announced.push_back(on); });
    dots->Init(std::array{7, 8, 9, 10});
    dots->Init(std::array{"a", "b"});
    RunFrames(2);
    EXPECT_EQ(Inspect::Controls().size(), 2);
    TapDot(*dots, 1);
    TapDot(*dots, 0);
    EXPECT_THAT(announced, ElementsAre(1, 1));
}

TEST_F(PagersTest, AnEmptiedListAndEntriesWithoutAChildAreSkipped) {
    auto& pager = BuildPager<UIScrollSnapHorizontal, HorizontalLayoutGroup>(Anchor::kLeft);
    pager.RemoveAllChildren();
    pager.AddSample();
    // With the list emptied, neither the button nor the drag has an item to go to, so no index may
    // be announced.
    Press("Prev");
    Drag(pager.scrollRect->rect, {-260, 0});
    EXPECT_EQ(pager.dotHelper->itemsLength(), 0);
    EXPECT_TRUE(announced.empty());

    // The earlier cells hold a picture as their child. This bare one has none, and the pager must
    // still scroll to it and centre it.
    pager.item = Template("Bare", [](SceneObject& root) { RectTransform::Of(root).SetSize({200, 200}); });
    for (int i = 0; i < 2; ++i) pager.Add<RectTransform>();
    pager.ScrollTo(1);
    ExpectRestOn(pager, 1);
}

TEST_F(PagersTest, TheVerticalListCanReverseItsChildren) {
    auto& pager = BuildPager<UIScrollSnapVertical, VerticalLayoutGroup>(Anchor::kTop);
    for (const char* name : {"Second", "Third"}) Box(pager.scrollRect->rect, name, {});
    // The layout group sits on the pager's own object, so the children to be reversed are those of
    // the view: Content, Second, Third.
    pager.verticalLayoutGroup = pager.object.Add<VerticalLayoutGroup>();
    pager.OrderChild();
    std::vector<std::string> names;
    for (const Transform* child : pager.transform.Children()) names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("Third", "Second", "Content"));
}

TEST_F(PagersTest, TheGridSettlesOnTheNearestColumn) {
    Handle<UIScrollSnapHorizontalGrip> grip;
    Build([&](const Interface& ui) {
        ScrollView& view = View(ui, {600, 400}, true);
        auto& grid = view.content->Place(Anchor::kLeft, {}, {1600, 400}).object.Add<GridLayoutGroup>();
        grid.rows = 2;
        grid.cellSize = {200, 200};
        for (int i = 0; i < 16; ++i) MakeCell(grid.object.AddChild("Cell"));
        grip = view.object.Add<UIScrollSnapHorizontalGrip>();
        grip->contentView = view.content;
        grip->itemWidth = 200;
        grip->scaleExtra = 0.012f;
        grip->startPos = At(Anchor::kLeft, {}, Box(view.rect, "Start", {}));
        grip->endPos = At(Anchor::kRight, {}, Box(view.rect, "End", {}));
    });
    // The drags add up from where the last one settled. 260 / 200 is 1.3, so column 1; 200 + 80
    // gives 1.4, still 1; 200 + 160 gives 1.8, so column 2.
    for (const auto& [units, column] : {std::pair{-260.0f, 1}, {-80, 1}, {-160, 2}}) {
        Drag(grip->scrollRect->rect, {units, 0});
        RunSeconds(3);
        EXPECT_EQ(grip->contentView->AnchoredPosition().x, -200 * column) << units;
    }
    Photograph("grid_pager");
    grip->ScrollTo(grip->contentView->transform.Child(9).object);
    EXPECT_EQ(grip->CurrentIndex(), 3);

    // Columns without a width, and a column that is not there.
    grip->itemWidth = 0;
    RunSeconds(4);
    // Sixteen cells in two rows make columns 0 to 7, so 8 is one past the last; with no width to
    // divide by, the index is expected to read 0.
    grip->ScrollTo(8, true);
    EXPECT_EQ(grip->CurrentIndex(), 0);
}

}  // namespace
}  // namespace kb
