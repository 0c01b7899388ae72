/*
 * Draws a small canvas and checks it by counting pixels of exact colours, by probing single points
 * or by looking at the geometry before it is rendered. Shoot captures the screen into a picture
 * that At and Count then read, so it has to run first and again after each change. Geometry
 * collects the overlay's draw list without a capture, which also makes texts ask the glyph atlas
 * for what they need.
 */
#include "canvas_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/type/glyph_atlas.h"
#include "engine/canvas/world_text.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/tween/tween.h"

namespace kb {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// One pixel to a unit, on black.
class DrawingTest : public CanvasTest {
protected:
    // The canvas already exists when this body runs, so a frame passes under the new sizes before
    // a test places anything.
    DrawingTest() {
        Screen::width = Screen::height = 200;
        canvas.referenceSize = {200, 200};
        camera.backgroundColor = kBlack;
        RunFrames();
    }
    void Shoot() { picture = Graphics::CaptureScreen(); }
    // Counted from the centre.
    Pixel At(int x, int y) const { return picture->At(100 + x, 99 - y); }
    // Matches exact colours, so blended pixels at soft edges are left out.
    auto Count(Color color) const {
        return std::count(picture->Pixels().begin(), picture->Pixels().end(), Pixel::From(color));
    }
    static OverlayList Geometry() {
        OverlayList list;
        Overlay::Get().OnDrawScreen.Raise(list);
        return list;
    }

    Camera& camera = Spawn<Camera>();
    std::shared_ptr<Texture> picture;
};

TEST_F(DrawingTest, FillsGrowFromTheirSide) {
    Image& image = Put<Image>(root, "Fill", {}, {100, 100});
    image.type = ImageType::Filled;
    image.fillAmount = 0.25f;
    const std::tuple<FillMethod, int, int> cases[] = {
        {FillMethod::LeftToRight, -40, 0}, {FillMethod::RightToLeft, 40, 0}, {FillMethod::BottomToTop, 0, -40},
        {FillMethod::TopToBottom, 0, 40},  {FillMethod::Clockwise, 45, 45},  {FillMethod::CounterClockwise, -45, 45}};
    for (const auto& [method, x, y] : cases) {
        image.fillMethod = method;
        Shoot();
        EXPECT_EQ(At(x, y), Pixel::From(kWhite)) << int(method);
        // A quarter of 100 x 100, whichever way the fill grows. The point probed lies in the part
        // that method fills first.
        EXPECT_EQ(Count(kWhite), 2500) << int(method);
    }
}

TEST_F(DrawingTest, SlicedBordersKeepTheirWidthAndAspectIsPreserved) {
    // Red along the top, in a border 10 high.
    const auto texture = Texture::Paint(40, 20, [](Vec2 uv) { return uv.y < 0.25f ? kRed : kGreen; });
    Image& image = Put<Image>(root, "Panel", {}, {160, 160});
    image.sprite = Sprite::Create(texture, {5, 5, 5, 10});
    image.type = ImageType::Sliced;
    Shoot();
    // The top quarter of a picture 20 high is 5 rows, and inside the border they stay 5 rows.
    // Stretched with the whole picture they would be 40.
    EXPECT_EQ(Count(kRed), 160 * 5);
    EXPECT_EQ(At(0, 78), Pixel::From(kRed));

    image.type = ImageType::Simple;
    image.preserveAspect = true;
    Shoot();
    // A 2:1 picture in a square of 160 covers 160 x 80, and the rest stays black.
    EXPECT_EQ(Count(kBlack), 200 * 200 - 160 * 80);
}

TEST_F(DrawingTest, ClipsGroupsAndTintsReachDescendants) {
    Button& button = Put<Button>(root, "Button", {}, {40, 40});
    button.rect.clipsChildren = true;
    Put<Image>(button.rect, "Face", {20, 0}, {40, 200});
    Shoot();
    // The face spans 0 to 40 across and the button -20 to 20, so 20 columns remain, cut to the
    // button's height of 40.
    EXPECT_EQ(Count(kWhite), 20 * 40);

    button.disabledTint = kRed;
    button.SetInteractable(false);
    root.object.Add<CanvasGroup>().alpha = 0.5f;
    Shoot();
    // The button's red tint and the root's half opacity both reach the face, giving half of 255
    // over black.
    EXPECT_NEAR(At(10, 0).r, 128, 2);
    EXPECT_EQ(At(10, 0).g, 0);
}

TEST_F(DrawingTest, ListsAreBatchedWithoutChangingWhatCoversWhat) {
    for (int row = -4; row <= 4; ++row) {
        Put<Image>(root, "Plate", {0, row * 22}, {100, 20}).color = kBlue;
        Label("Row", {100, 20}, {0, row * 22}).fontSize = 14;
    }
    // Drawn strictly in order, plates and labels would alternate through 18 batches. The rows do
    // not overlap, so all plates can go first and all labels after them.
    EXPECT_EQ(Geometry().Batches().size(), 2u);
    Put<Image>(root, "Popup", {}, {200, 200}).color = kRed;
    Shoot();
    // The popup shares the plates' kind of drawing but must not join their batch, or the labels
    // would show through it.
    EXPECT_EQ(Count(kRed), 200 * 200);
    canvas.SetEnabled(false);
    EXPECT_TRUE(Geometry().Vertices().empty());
}

TEST_F(DrawingTest, AnEffectRecoloursLettersButNotTheirOutline) {
    struct Paint : VertexEffect {
        void ModifyVertices(std::span<CanvasVertex> vertices) override {
            for (CanvasVertex& vertex : vertices) vertex.color = kGreen;
        }
    };
    Text& text = Label("H<color=red>I</color>");
    text.fontSize = 80;
    text.outlineWidth = 4;
    text.outlineColor = kBlue;
    Shoot();
    const auto letters = Count(kWhite) + Count(kRed), outline = Count(kBlue);
    // Without enough ink of each colour, the equal counts below would prove little.
    EXPECT_GT(std::min({Count(kWhite), Count(kRed), outline}), 400);
    text.object.Add<Paint>();
    Shoot();
    EXPECT_EQ(Count(kGreen), letters);
    EXPECT_EQ(Count(kBlue), outline);
}

TEST_F(DrawingTest, TextsSurviveTheAtlasFillingUp) {
    Text& resident = Label("Stay");
    Shoot();
    const std::vector<Pixel> before = picture->Pixels();
    Text& flood = Label("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
    flood.outlineWidth = 5;
    // Six sizes of 52 letters, each with an outline, crowd the atlas while the first text keeps
    // its glyphs in use.
    for (flood.fontSize = 200; flood.fontSize < 260; flood.fontSize += 10) Geometry();
    flood.object.Destroy();
    Shoot();
    // Two blank pictures would also be equal, so the text must really be there.
    EXPECT_GT(Count(resident.color), 100);
    EXPECT_TRUE(picture->Pixels() == before);
}

// A countdown pops each number in at one and a half times its size. Drawn again at each step of the tween, its glyphs
// would fill a page of the atlas every second or two.
TEST_F(DrawingTest, AScaledTextIsDrawnFromTheGlyphsItHas) {
    Text& count = Label("5", {200, 200});
    count.fontSize = 120;
    count.outlineWidth = 6;
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    // The atlas is shared, so the checks use differences from these counts.
    const auto drawnBefore = atlas.PicturesDrawn(), pagesBefore = atlas.PagesBegun();
    Geometry();  // It is shown before it counts.
    // Six numbers but five different digits: the second 4 has to reuse the glyphs of the first.
    for (const char* number : {"5", "4", "3", "2", "1", "4"}) {
        count.SetText(number);
        count.transform.SetLocalScale(Vec3(1.5f));
        Tweens::Scale(count.transform, 1, 0.25f).SetEase(Ease::InCubic);
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            Geometry();
        }
    }
    EXPECT_EQ(atlas.PicturesDrawn() - drawnBefore, 5 * 2) << "each number once, and its outline";
    EXPECT_EQ(atlas.PagesBegun(), pagesBefore);

    // Grown without a tween, as a text in the world that comes nearer, it is drawn again past a little, and again at
    // rest, at its exact size, so that it stays sharp.
    count.transform.SetLocalScale(Vec3(1.5f));
    Geometry();
    // Just the 4 on show is drawn anew, as one glyph and one outline.
    EXPECT_EQ(atlas.PicturesDrawn() - drawnBefore, 6 * 2);
    Geometry();
    EXPECT_EQ(atlas.PicturesDrawn() - drawnBefore, 7 * 2);
}

TEST_F(DrawingTest, WorldTextShrinksWithDistanceAndIsNotSeenFromBehindTheCamera) {
    WorldText& text = Spawn<WorldText>();
    text.SetText("HIT");
    text.fontSize = 100;
    const auto inkAt = [&](float z) {
        text.transform.SetPosition({0, 0, z});
        Geometry();
        Shoot();
        // Converted to double so that the ratio below is not an integer division.
        return double(200 * 200 - Count(kBlack));
    };
    // Twice as far away, the text is half as wide and half as high, so it covers about a quarter
    // of the pixels.
    EXPECT_NEAR(inkAt(2) / inkAt(4), 4, 0.6);
    EXPECT_EQ(inkAt(-2), 0);
}

}  // namespace
}  // namespace kb
