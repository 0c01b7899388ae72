/*
 * Checks where rectangles land and how large they become on a canvas that scales a fixed design to
 * the screen. Tests build children under the fixture's root, run a frame so that fitting and
 * layout take effect, and compare the result with sums done by hand. Anchored positions and sizes
 * count design units, world rectangles count pixels; on a 540 x 960 screen one unit is 0.75
 * pixels.
 */
#include "engine/canvas/layout.h"

#include "canvas_fixture.h"
#include "engine/canvas/canvas_tweens.h"

namespace kb {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheWholeDesignFitsEveryScreenAndAnchorsFollowItsCorners) {
    RectTransform& corner = root.AddChild("Corner").Place(Anchor::kTopRight, {-20, -20}, {100, 100});
    RectTransform& sheet = root.AddChild("Sheet").Stretch({10, 30, 0, 0});
    for (const Vec2& screen : {Vec2(540, 960), Vec2(360, 840), Vec2(1280, 720), Vec2(768, 1024)}) {
        Screen::width = int(screen.x);
        Screen::height = int(screen.y);
        RunFrames();
        const float scale = canvas.ScaleFactor();
        // The smaller ratio is 1, so one side matches the design and the other may have room to
        // spare: 1280 x 720 gives a root of about 2276 x 1280 units.
        EXPECT_NEAR(std::min(root.Width() / 720, root.Height() / 1280), 1, 1e-4);
        EXPECT_TRUE(Near(root.WorldRect().max, screen));
        EXPECT_TRUE(Near(corner.WorldRect().max, screen - 20 * scale));
        EXPECT_TRUE(Near(sheet.WorldRect().min, {10 * scale, 0}));
        EXPECT_NEAR(sheet.Width(), root.Width() - 40, 0.01);
    }
}

// What is built on a canvas is built for the screen that it first finds; after that a turn between tall and wide is
// told once, and a resize that keeps the shape not at all.
TEST_F(LayoutTest, AWideScreenIsFittedToTheWideDesignAndATurnIsToldOnce) {
    const Vec2 before = Screen::Size();
    Screen::width = 960;
    Screen::height = 540;
    SceneObject& later = SceneObject::Create("Later");
    // Inactive during setup, so that the wide size and the subscriber are in place before the
    // canvas first meets the screen; 960 / 1536 is the 0.625 expected below.
    later.SetActive(false);
    Canvas& wide = later.Add<Canvas>();
    wide.wideReferenceSize = {1536, 864};
    std::vector<bool> told;
    wide.OnShapeChanged.Subscribe(&wide, [&told](bool isWide) { told.push_back(isWide); });
    later.SetActive(true);
    EXPECT_TRUE(wide.Wide());
    EXPECT_NEAR(wide.ScaleFactor(), 0.625f, 1e-4);
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(540, 960), Vec2(600, 1000), Vec2(960, 540)}) {
        Screen::width = int(screen.x);
        Screen::height = int(screen.y);
        RunFrames();
    }
    // 1280 x 720 stays wide, 540 x 960 turns tall, 600 x 1000 stays tall, 960 x 540 turns wide:
    // two notices.
    EXPECT_EQ(told, (std::vector{false, true}));
    EXPECT_FALSE(canvas.Wide());
    Screen::width = int(before.x);
    Screen::height = int(before.y);
}

TEST_F(LayoutTest, TransformAndAnchoredPositionAreOneValue) {
    RectTransform& rect = root.AddChild("Rect").Place(Anchor::kBottomLeft, {0.1f, 7}, {50, 50});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.1f, 7));
    rect.transform.SetPosition({75, 150, 0});
    // World pixels become units: 75 / 0.75 = 100 and 150 / 0.75 = 200.
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {100, 200}));

    Tweens::AnchoredMove(rect, Axis::X, 300, 0.1f);
    // True completes the tween as it is killed: 300 units are 225 pixels.
    Tweens::Kill(&rect.transform, true);
    EXPECT_TRUE(Near(Vec2(rect.transform.Position()), {225, 150}));
}

TEST_F(LayoutTest, ReparentingKeepsEitherTheAnchoredOrTheWorldPosition) {
    RectTransform& panel = Put<RectTransform>(root, "Panel", {100, 0}, {200, 200});
    RectTransform& loose = RectTransform::Of(SceneObject::Create("Loose")).Place(Anchor::kTopLeft, {5, -5}, {10, 10});
    loose.transform.SetParent(&panel.transform, false);
    EXPECT_EQ(loose.AnchoredPosition(), Vec2(5, -5));
    const Vec2 world = loose.WorldRect().min;
    // In units the panel's left edge is at 360 and its top at 740; 5 in, 5 down and a height of 10
    // give (365, 725).
    EXPECT_TRUE(Near(world, Vec2(365, 725) * 0.75f));
    loose.transform.SetParent(&root.transform, true);
    EXPECT_TRUE(Near(loose.WorldRect().min, world));
}

TEST_F(LayoutTest, AFittedRowFollowsItsChildrenComingAndGoing) {
    auto& row = Put<HorizontalLayoutGroup>(root, "Row");
    row.spacing = 10;
    row.padding = Padding::All(5);
    row.object.Add<ContentSizeFitter>().fitWidth = true;
    auto &a = Put<Image>(row.rect, "A", {}, {100, 40}), &b = Put<Image>(row.rect, "B", {}, {50, 40}),
         &c = Put<Image>(row.rect, "C", {}, {30, 40});
    RunFrames();
    // Widths of 180, two gaps of 10 and padding of 5 at each end; B's centre is 5 + 100 + 10 + 25.
    EXPECT_EQ(row.rect.Width(), 210);
    EXPECT_EQ(b.rect.AnchoredPosition(), Vec2(140, -50));

    a.object.SetActive(false);
    c.transform.SetSiblingIndex(0);
    RunFrames();
    // A hidden child gives up its gap as well: 30 + 10 + 50 + 10 of padding. B now follows C,
    // centred at 5 + 30 + 10 + 25.
    EXPECT_EQ(row.rect.Width(), 100);
    EXPECT_EQ(b.rect.AnchoredPosition().x, 70);

    c.object.Destroy();
    RunFrames();
    EXPECT_EQ(row.rect.Width(), 60);
}

TEST_F(LayoutTest, ControlledChildrenShareSpareRoomAndGiveWayWhenThereIsNone) {
    auto& row = Put<HorizontalLayoutGroup>(root, "Row", {}, {400, 50});
    row.controlChildWidth = true;
    auto &fixed = Put<LayoutElement>(row.rect, "Fixed"), &rest = Put<LayoutElement>(row.rect, "Rest");
    fixed.minSize.x = 100;
    rest.preferredSize.x = 200;
    rest.flexible.x = 1;
    Put<LayoutElement>(row.rect, "Badge").ignoreLayout = true;
    // At 400 the 100 units beyond minimum and preferred sizes go to the flexible child; at 150 it
    // shrinks to 50 while the other keeps its minimum.
    for (const float width : {400.0f, 150.0f}) {
        row.rect.SetSize({width, 50});
        RunFrames();
        EXPECT_EQ(fixed.rect.Width(), 100);
        EXPECT_EQ(rest.rect.Width(), width - 100);
    }
}

TEST_F(LayoutTest, APanelGrowsWithItsWrappedTextInTheSameFrame) {
    auto& panel = Put<VerticalLayoutGroup>(root, "Panel", {}, {300, 0});
    panel.controlChildWidth = panel.controlChildHeight = panel.expandChildWidth = true;
    panel.padding = Padding::All(10);
    panel.object.Add<ContentSizeFitter>().fitHeight = true;
    Text& text = Put<Text>(panel.rect, "Words");
    int notices = 0;
    text.onLayoutChanged.Subscribe(&text, [&] { ++notices; });

    text.SetText("Short");
    RunFrames();
    EXPECT_EQ(panel.rect.Height(), 52);
    // The 280 units inside the padding decide the number of lines, so the width must be settled
    // before the height.
    text.SetText("A much longer sentence that needs several lines of this narrow panel");
    RunFrames();
    EXPECT_GE(text.LineCount(), 3);
    EXPECT_FALSE(text.Overflows());
    EXPECT_EQ(panel.rect.Height(), text.rect.Height() + 20);
    EXPECT_EQ(notices, 2);
}

TEST_F(LayoutTest, GridsFillByRowsOrByColumns) {
    auto& grid = Put<GridLayoutGroup>(root, "Grid", {}, {320, 500});
    grid.spacing = {10, 20};
    grid.childAlignment = Anchor::kTopLeft;
    for (int i = 0; i < 6; ++i) grid.rect.AddChild("Cell");
    RectTransform& last = grid.rect.AddChild("Last");
    RunFrames();
    // Three columns of 100 with gaps of 10 fill 320 exactly; the seventh cell opens the third row,
    // centred 2 * 120 + 50 down.
    EXPECT_EQ(last.AnchoredPosition(), Vec2(50, -290));
    EXPECT_EQ(grid.PreferredSize(1), 340);

    grid.rows = 2;
    // Rebuild applies the change without a frame. Two rows fill column by column, so the seventh
    // cell heads the fourth column: 3 * 110 + 50 = 380.
    Layout::Rebuild(grid.rect);
    EXPECT_EQ(last.AnchoredPosition(), Vec2(380, -50));
    EXPECT_EQ(grid.PreferredSize(0), 430);
}

}  // namespace
}  // namespace kb
