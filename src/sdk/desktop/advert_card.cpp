/*
 * Draws a full-screen advert and a banner strip out of boxes, discs, glyphs and texts. Show stores
 * the options, lets BuildPoster and BuildControls fill an inactive canvas, then activates it. From
 * then on EveryFrame adds up real time, which leads to Finish, where the close button takes the
 * place of the countdown, and at the latest limit to Close. The elapsed time and the finished flag
 * steer this, and the callbacks in the options tell the caller. The banner has no countdown; the
 * caller gets its object back and decides when it goes.
 */
#include "sdk/desktop/advert_card.h"

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/frame_time.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "sdk/desktop/card.h"
#include "sdk/wording.h"

namespace kb {
namespace {

using namespace CardLook;

constexpr float kBannerHeight = 68;

struct Edition {
    Color top, bottom, fighter;
    const char* icon;
    std::string headline, tip;
};

// The number wraps, so 4 gives the second entry (4 % 3 = 1). The table is rebuilt at each call
// because its words come from Wording::Of; a static one would keep the words of the first call.
Edition EditionNumber(std::size_t number) {
    const Edition editions[] = {
        {Color::Hex(0x2478f0), Color::Hex(0x5fe0f0), kGold, "sports_mma", Wording::Of("Mind the edge!"),
         Wording::Of("A good shove off the island ends any argument.")},
        {Color::Hex(0xf5456b), Color::Hex(0xffb347), kBlue, "gavel", Wording::Of("Grab something!"),
         Wording::Of("Weapons reach further and hit much harder than fists.")},
        {Color::Hex(0x6d3df0), Color::Hex(0xf07ad8), kGreen, "trending_up", Wording::Of("Level up!"),
         Wording::Of("Spend your coins at home for more health and damage.")},
    };
    return editions[number % std::size(editions)];
}

std::shared_ptr<Sprite> Gradient(Color from, Color to, int axis) {
    return Sprite::Create(
        Texture::Paint(axis == 0 ? 64 : 1, axis == 0 ? 1 : 64, [=](Vec2 uv) { return from + (to - from) * uv[axis]; }));
}

Color PaintRays(Vec2 uv) {
    const Vec2 offset = (uv - 0.5f) * 2.0f;
    const float radius = glm::length(offset);
    const float ray = std::clamp(0.5f + std::sin(std::atan2(offset.y, offset.x) * 12) * radius * 5, 0.0f, 1.0f);
    return kWhite.WithAlpha((0.14f + 0.4f * ray) * std::max(1 - radius, 0.0f));
}

Transform& Tilt(Graphic& graphic, float degrees) {
    graphic.transform.SetLocalEuler({0, 0, degrees});
    return graphic.transform;
}

// Swings there and back without end, in real time, so it does not depend on the speed of the
// game's clock.
Tween Forever(const Tween& tween) { return tween.SetLoops(-1, LoopType::Yoyo).SetRealTime(); }

void DrawIsland(RectTransform& parent) {
    // Each radius is half the height of its box, which rounds the ends fully. Later boxes cover
    // earlier ones, so the order runs from the lowest layer to the top one.
    Box(parent, {0, -270}, {180, 90}, Color::Hex(0x8a5636), 45);
    Box(parent, {0, -232}, {340, 100}, Color::Hex(0xa96c43), 50);
    Box(parent, {0, -196}, {460, 76}, Color::Hex(0x45b649), 38);
    Box(parent, {0, -184}, {460, 60}, Color::Hex(0x7ddc5a), 30);
    Box(parent, {0, -180}, {220, 26}, Color::Hex(0x45b649), 13);
}

void DrawFace(RectTransform& head) {
    // The offsets are lopsided on purpose: the whites lie at x -22 and 50 and the pupils at -12
    // and 56, so the face looks to the right, where the arm jabs.
    for (const float side : {-1.0f, 1.0f}) {
        Disc(head, {14 + side * 36, 2}, 58, kWhite);
        Disc(head, {22 + side * 34, 0}, 28, kInk);
        Disc(head, {27 + side * 34, 6}, 9, kWhite);
        Tilt(Box(head, {14 + side * 38, 38}, {58, 15}, kInk, 7), side * 14);
    }
    Box(head, {18, -54}, {66, 28}, kInk, 14);
    Box(head, {18, -47}, {46, 10}, kWhite, 5);
}

void DrawGlove(RectTransform& parent, Vec2 position, float size) {
    Disc(parent, position - Vec2(0, 5), size, Color::Hex(0xc22f45));
    Disc(parent, position, size - 4, kCoral);
    Disc(parent, position + Vec2(-0.14f, 0.22f) * size, size * 0.22f, kWhite.WithAlpha(0.6f));
}

// A toy boxer who bobs and jabs.
void DrawFighter(RectTransform& parent, Color color) {
    const Color shade = (color * 0.84f).WithAlpha(1);
    Tilt(Box(parent, {-46, -126}, {54, 124}, shade, 27), -14);
    Tilt(Box(parent, {40, -126}, {54, 124}, shade, 27), 14);

    // The legs hang from the parent and stay put while the torso bobs; the arm hangs from the
    // torso, so it bobs and jabs at once. It is added before the torso's own boxes and so lies
    // behind them.
    RectTransform& torso = parent.AddChild("Torso");
    RectTransform& arm = torso.AddChild("Arm");
    Box(arm, {70, 0}, {170, 46}, shade, 23);
    DrawGlove(arm, {160, 6}, 112);
    Box(torso, {0, -30}, {144, 170}, color, 68);
    Tilt(Box(torso, {-88, -22}, {46, 104}, shade, 23), -38);
    DrawGlove(torso, {-112, -50}, 96);
    Disc(torso, {4, 108}, 200, shade);
    DrawFace(Disc(torso, {4, 116}, 196, color).rect);

    Forever(Tweens::LocalMove(torso.transform, Axis::Y, -14, 0.36f).SetEase(Ease::InOutSine));
    // InBack draws the arm back a little before it shoots forward. Both tweens last 0.36 s each
    // way, which keeps the jab and the bob in step.
    Forever(Tweens::LocalMove(arm.transform, Axis::X, 56, 0.36f).SetEase(Ease::InBack));
}

void DrawSparkles(RectTransform& parent) {
    constexpr std::array<std::array<float, 3>, 4> kSparkles{
        {{-240, 150, 72}, {250, 170, 56}, {-270, -60, 48}, {270, -90, 64}}};
    for (const auto& [x, y, size] : kSparkles) {
        Transform& star = Tilt(Glyph(parent, {x, y}, "star", size, Color::Hex(0xfff3b0)), x / 12);
        // The size also sets the pace: the star of 72 takes 0.72 s each way and that of 48 takes
        // 0.48 s, so they do not twinkle together.
        Forever(Tweens::Scale(star, 0.6f, size / 100).SetEase(Ease::InOutSine));
    }
}

Text& Outlined(Text& text, float width) {
    text.outlineWidth = width;
    text.outlineColor = kInk;
    text.shadowOffset = {0, -width};
    text.shadowColor = kInk;
    return text;
}

}  // namespace

void AdvertCard::Show(Options options) {
    RectTransform& canvas = NewCanvas("Advert", kAdvertOrder);
    AdvertCard& card = canvas.object.Add<AdvertCard>();
    // Both builders read the options, so these have to be in place first.
    card.options = std::move(options);
    card.BuildPoster(canvas);
    card.BuildControls(canvas);
    canvas.object.SetActive(true);
}

void AdvertCard::BuildPoster(RectTransform& canvas) {
    const Edition edition = EditionNumber(static_cast<std::size_t>(options.edition));
    canvas.AddChild("Sky").Stretch().object.Add<Image>().sprite = Gradient(edition.top, edition.bottom, 1);

    RectTransform& stage = canvas.AddChild("Stage").Place(Anchor::kCenter, {0, 30}, {100, 100});
    Image& rays = stage.AddChild("Rays").SetSizeDelta(Vec2(900)).object.Add<Image>();
    rays.sprite = Sprite::Create(Texture::Paint(192, 192, PaintRays));
    Tweens::LocalSpin(rays.transform, {0, 0, -360}, 40).SetEase(Ease::Linear).SetLoops(-1).SetRealTime();
    DrawIsland(stage);
    DrawFighter(stage, edition.fighter);
    DrawSparkles(stage);

    Text& title = Outlined(Label(canvas, {0, 390}, {640, 140}, Application::ProductName(), 104, kWhite), 7);
    PopIn(Tilt(title, 3));

    RectTransform& shadow = Box(canvas, {0, -440}, {620, 200}, kInk.WithAlpha(0.25f), 40).rect;
    RectTransform& tip = Box(canvas, {0, -430}, {620, 200}, kPaper, 40).rect;
    Disc(tip, {-218, 0}, 128, edition.top);
    Glyph(tip, {-218, 0}, edition.icon, 76, kWhite);
    Label(tip, {76, 46}, {410, 60}, edition.headline, 46, kInk).alignment = Anchor::kLeft;
    Label(tip, {76, -32}, {410, 92}, edition.tip, 28, kFaintInk).alignment = Anchor::kLeft;
    tip.object.name = "AdvertTip";
    tip.object.Add<Button>().onClick.Subscribe(this, [this] { CallIfSet(options.onClicked); });

    // Stacked on a tall screen; on a wide one the fighter stands beside the name and the tip.
    const auto arrange = [&stage, &title = title.rect, &shadow, &tip](bool wide) {
        const Vec2 side = wide ? Vec2{350, 0} : Vec2{};
        stage.SetAnchoredPosition(wide ? Vec2{-450, -10} : Vec2{0, 30});
        title.SetAnchoredPosition(side + (wide ? Vec2{0, 230} : Vec2{0, 390}));
        tip.SetAnchoredPosition(side + (wide ? Vec2{0, -150} : Vec2{0, -430}));
        // Reads the tip's new position, so the tip has to be moved first. On a wide screen the two
        // land at y -150 and -160.
        shadow.SetAnchoredPosition(tip.AnchoredPosition() - Vec2{0, 10});
    };
    FollowShape(canvas, arrange);
}

void AdvertCard::BuildControls(RectTransform& canvas) {
    RectTransform& pill = Box(canvas, {}, {}, kInk.WithAlpha(0.55f), 32).rect;
    // The pill gets its size here, before Width() is read below. A rewarded one is 360 wide, so
    // the glyph's centre is at 40 - 180 = -140, and the caption, 268 wide around 22, starts at
    // -112, clear of the glyph.
    pill.Place(Anchor::kTopLeft, {24, -40}, {options.rewarded ? 360 : 220, 64});
    Glyph(pill, {40 - pill.Width() / 2, 0}, options.rewarded ? "redeem" : "campaign", 36, kGold);
    caption = Label(pill, {22, 0}, {pill.Width() - 92, 48},
                    options.rewarded ? Wording::Of("Watch for a reward") : Wording::Of("Advert"), 28, kWhite);

    RectTransform& corner = canvas.AddChild("Corner").Place(Anchor::kTopRight, {-24, -24}, {96, 96});
    RectTransform& dial = Disc(corner, {}, 96, kWhite.WithAlpha(0.35f)).rect;
    timer = dial.object;
    timerFill = Disc(dial, {}, 96, kGold);
    timerFill->type = ImageType::Filled;
    timerFill->fillMethod = FillMethod::CounterClockwise;
    // Covers the middle of the gold disc and leaves a ring (96 - 74) / 2 = 11 wide. It has to come
    // after the fill and before the digit.
    Disc(dial, {}, 74, kInk);
    timerDigit = Label(dial, {}, {64, 64}, fmt::format("{:.0f}", options.seconds), 44, kWhite);

    Button& close = LipButton(corner, "CloseAdvert", {}, {96, 96}, kGreen, "close", "");
    close.onClick.Subscribe(this, &AdvertCard::Close);
    closeButton = close.object;
    closeButton->SetActive(false);

    Input::Get().OnKey.Subscribe(this, [this](Key key) {
        if (key != Key::Escape) return;
        // Consumed during the countdown as well, when the key does not close anything, so that it
        // is not left for what lies under the advert.
        Input::Get().ConsumeKey(key);
        if (finished) Close();
    });
}

// The closing limit is tested first: an advert whose seconds reach closesAfter closes without
// onFinished. With seconds at 0 the first frame goes to Finish, and the division below is not
// reached.
void AdvertCard::EveryFrame() {
    elapsed += Time::RealDelta();
    if (elapsed >= options.closesAfter) return Close();
    if (finished) return;
    const float left = options.seconds - elapsed;
    if (left <= 0) return Finish();
    timerFill->fillAmount = left / options.seconds;
    // Rounded up, so 4.2 s left reads 5, and the last second reads 1 rather than 0.
    timerDigit->SetText(fmt::format("{:.0f}", std::ceil(left)));
}

// Runs once, since EveryFrame turns back when finished is set. The flag and the controls change
// before onFinished is called, so the callback meets an advert that can already be closed.
void AdvertCard::Finish() {
    finished = true;
    timer->SetActive(false);
    closeButton->SetActive(true);
    PopIn(closeButton->transform);
    if (options.rewarded) caption->SetText(Wording::Of("Reward earned!"));
    CallIfSet(options.onFinished);
}

void AdvertCard::Close() {
    // The button, Escape and the time limit all lead here; a doomed object turns back, so onClosed
    // is called once. The options are still read after Destroy, which therefore must not free the
    // component at once.
    if (object.IsDoomed()) return;
    object.Destroy();
    CallIfSet(options.onClosed);
}

SceneObject& ShowHouseBanner(bool atTop) {
    RectTransform& canvas = NewCanvas("Banner", kBannerOrder);
    const float edge = atTop ? 1.0f : 0.0f;
    // Anchors and pivot all lie on the chosen edge, so the strip spans the whole width (an x delta
    // of 0 adds nothing) and its 68 units reach inward.
    RectTransform& strip = canvas.AddChild("Strip").SetAnchors({0, edge}, {1, edge}).SetPivot({0.5f, edge});
    strip.SetSizeDelta({0, kBannerHeight}).SetAnchoredPosition({});
    Image& back = strip.object.Add<Image>();
    back.sprite = Gradient(kViolet, kBlue, 0);
    back.takesPointer = false;

    Disc(strip, {-310, 0}, 52, kGold);
    Glyph(strip, {-310, 0}, "sports_mma", 34, kInk);
    Text& slogan = Label(strip, {-10, 0}, {520, 52}, "", 30, kWhite);
    slogan.shadowOffset = {0, -2};
    RectTransform& tag = Box(strip, {306, 0}, {84, 34}, kWhite.WithAlpha(0.9f), 10).rect;
    Text& mark = Label(tag, {}, {76, 32}, "", 20, kInk);
    // A wide screen's units are smaller, so the longest words would shrink below the smallest type; there is room.
    const auto arrange = [&tag, &label = mark.rect](bool wide) {
        // The left edge stays at 264 in both shapes (306 - 42 and 328 - 64), clear of the slogan,
        // which ends at 250; the tag grows to the right. The label takes its width from the tag,
        // so the tag is sized first.
        tag.SetSize({wide ? 128 : 84, 34}).SetAnchoredPosition({wide ? 328 : 306, 0});
        label.SetSize({tag.Width() - 8, 32});
    };
    FollowShape(tag, arrange);
    const auto write = [&slogan, &mark] {
        slogan.SetText(Wording::Of("New fighters await in the shop!"));
        mark.SetText(Wording::Of("Ad"));
    };
    write();
    Wording::OnLanguageChanged.Subscribe(&slogan, write);
    canvas.object.SetActive(true);
    return canvas.object;
}

}  // namespace kb
