#include "content/screens/result_screen.h"

#include "content/look/look.h"
#include "content/screens/banner_room.h"
#include "content/screens/rank_row.h"
#include "engine/canvas/canvas.h"
#include "engine/core/frame_time.h"
#include "engine/core/scene.h"
#include "fighters/hud/hud_player.h"
#include "screens/hud/rank_ui_item.h"
#include "screens/result/ui_game_over.h"
#include "screens/result/ui_reward.h"

namespace kb {
namespace {

using namespace look;

constexpr int kRankRows = 8;

// Drains a ring smoothly while the countdown moves in steps.
class CountdownRing final : public Component {
public:
    Handle<UIGameOver> screen;
    Handle<Image> ring;

    void WhenEnabled() override { ring->fillAmount = screen->delta = 1; }
    void AfterFrame() override { ring->fillAmount += (screen->delta - ring->fillAmount) * Time::RealDelta() * 10; }
};

Panel OwnPanel(RectTransform& screen, std::string name) {
    const Panel panel = FadingPanel(screen, std::move(name));
    panel.anim.dontPlayWithParent = true;
    return panel;
}

// Darkens one end of the screen, and leaves the winner in the middle in daylight. Placed by the panel's arrangement.
RectTransform& Shade(RectTransform& panel, bool top) {
    constexpr Color kDark = kDim.WithAlpha(0.85f), kNone = kDim.WithAlpha(0);
    RectTransform& rect = Area(panel, "Shade");
    rect.object.Add<Image>().sprite = top ? GradientSprite(kDark, kNone) : GradientSprite(kNone, kDark);
    return rect;
}

Image& Ring(RectTransform& dial, float size, Color color) {
    Image& ring = Tinted(color, Picture(dial, Art::Ring, size));
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::CounterClockwise;
    return ring;
}

SceneObject& Verdict(RectTransform& panel, std::string name, const Words& words, const Swatch& swatch, Art art) {
    RectTransform& verdict = Popping(Over(Anchor::kTop, {0, -168}, Box(panel, std::move(name), {480, 104})));
    const bool won = art == Art::Trophy;
    if (won) Over(Anchor::kCenter, {0, 50}, Sunburst(verdict, 620, kYellow.light.WithAlpha(0.8f)));
    Bobbing(Popping(Over(Anchor::kTop, {0, 42}, Picture(verdict, art, 108)), 0.2f), 3);
    Text& title = Banner(verdict, words, swatch, 480).label;
    if (!won) return verdict.object;
    title.rect.SetSize({328, title.rect.Height()});  // Between the stars.
    for (const float side : {-1.0f, 1.0f}) {
        Image& star = Popping(Over(Anchor::kCenter, {side * 216, 6}, Picture(verdict, Art::Star, 92)), 0.4f);
        star.transform.SetLocalEuler({0, 0, side * -16});
    }
    return verdict.object;
}

// A wide screen has the ranking low at its left, where the names over the heads of the fighters who stand there
// would cover its rows; it names them all itself. So while it shows on a wide screen, the names over their heads
// give way to it.
class TagsGiveWay final : public Component {
public:
    void Arrange() {
        const bool wide = object.GetInParent<Canvas>()->RootCanvas().Wide();
        Fade(wide && object.IsActiveInHierarchy() ? 0 : 1);
    }

    void WhenEnabled() override { Arrange(); }
    void WhenDisabled() override { Fade(1); }

private:
    static void Fade(float alpha) {
        for (HUDPlayer* tag : Scene::Current().FindAll<HUDPlayer>()) {
            if (tag->canvas) tag->canvas->object.GetOrAdd<CanvasGroup>().alpha = alpha;
        }
    }
};

RectTransform& BuildRanking(RectTransform& panel, UIGameOver& screen) {
    constexpr Vec2 kRow{332, 47};
    RectTransform& list = Grid(panel, 2, kRow, 6, "Ranking");
    for (int place = 1; place <= kRankRows; ++place) {
        RankUIItem& row = RankRow(list, place, kRow);
        row.object.Get<Image>()->color = kNight.dark;  // Solid, to be read over any scenery.
        screen.rankItems.emplace_back(row);
    }
    auto& tags = list.object.Add<TagsGiveWay>();
    FollowShape(list, [&tags](bool) { tags.Arrange(); });
    return list;
}

UIReward& BuildOutfitBar(RectTransform& parent) {
    RectTransform& strip = Box(parent, "NextCharacter", {488, 92});
    At(Anchor::kTopLeft, {12, 0}, Aligned(Anchor::kLeft, Label(strip, Tr("base_NextCharacter"), 28, 376)));
    const BarParts bar = At(Anchor::kBottomLeft, {0, 4}, Bar(strip, "Bar", kPink, {444, 44}));
    Bobbing(At(Anchor::kRight, {0, -12}, Picture(strip, Art::Gift, 92)), 3);
    auto& reward = strip.object.Add<UIReward>();
    reward.sliderProcess = bar.slider;
    reward.processStatus = Label(bar.rect, "0%", 28, 160);
    return reward;
}

void BuildCoins(RectTransform& parent, UIGameOver& screen) {
    RectTransform& row = Row(Box(parent, "Coins", {640, 124}), kMargin);
    // A button only because the screen shows and hides it as one; it pays on leaving.
    RectTransform& earned = Card(row, {288, 124}, kPaper, "CoinsEarned").rect;
    screen.coinNormalButton = earned.object.Add<Button>();
    screen.coinNormalButton->SetEnabled(false);
    Pulsing(Over(Anchor::kLeft, {62, 5}, Picture(earned, Art::Coin, 84)), 0.06f);
    screen.coinNormal = At(Anchor::kRight, {-20, 5}, Tinted(kYellow.light, Label(earned, "0", 60, 160)));

    const ButtonParts video = Pulsing(BlankButton(row, "CoinsX5", kPurple, {328, 124}));
    screen.coinScaleButton = video.button;
    RectTransform& content = Row(video.face, 10);
    Picture(content, Art::Video, 68);
    screen.coinScale = Snug(Label(content, "0", 52, 150));
    Picture(content, Art::Coin, 52);
    RectTransform& tag = Over(Anchor::kTopRight, {-34, 0}, Box(video.face, "Multiplier", {84, 52}));
    Skin(tag, OutlinedSprite(kRed.base, 24)).transform.SetLocalEuler({0, 0, -10});
    screen.coinScaleDetail = Label(tag, "", 36, 72);
}

void BuildWaysOn(RectTransform& parent, UIGameOver& screen) {
    constexpr Vec2 kMain{400, 116};
    // The box holds the row's place while its buttons are hidden.
    RectTransform& row = Row(Box(parent, "WaysOn", {640, kMain.y}), kMargin);
    screen.backButton = Popping(IconButton(row, "Back", kBlue, "home", 112)).button;
    screen.nextButton = Popping(PushButton(row, "Next", kGreen, "play_arrow", Tr("base_Next"), kMain)).button;
    screen.restartButton = Popping(PushButton(row, "Restart", kGreen, "replay", Tr("base_Restart"), kMain)).button;
    const ButtonParts share = BlankButton(row, "Share", kBlue, {112, kMain.y});
    screen.shareButton = Popping(share).button;
    screen.shareImage = At(Anchor::kLeft, {14, 0}, Picture(share.face, nullptr, {52, 80}, "Screenshot"));
    At(Anchor::kRight, {-8, 0}, Glyph(share.face, "share", 52));
}

void BuildResultPanel(RectTransform& root, UIGameOver& screen) {
    const Panel panel = OwnPanel(root, "Result");
    screen.animResult = panel.anim;
    RectTransform& top = Shade(panel.rect, true);
    RectTransform& bottom = Shade(panel.rect, false);
    screen.winTxt = Verdict(panel.rect, "Won", Tr("base_Victory"), kYellow, Art::Trophy);
    screen.loseTxt = Verdict(panel.rect, "Lost", Tr("base_Defeat"), kRed, Art::Skull);
    screen.stageName = At(Anchor::kTop, {0, -228}, Label(panel.rect, "", 38));
    RectTransform& ranking = BuildRanking(panel.rect, screen);

    RectTransform& prizes = Column(panel.rect, 22, "Prizes");
    screen.uiReward = BuildOutfitBar(prizes);
    BuildCoins(prizes, screen);
    BuildWaysOn(prizes, screen);

    // The winner stands in the middle. A tall screen has the ranking above them and the prizes below, each on its
    // shade; a wide one, too short for that, has both on the lower shade, which no text may cross the edge of: the
    // ranking at its left, clear of the debug tab, and the prizes at its right, each from the foot up.
    FollowShape(panel.rect, [&top, &bottom, &ranking, &prizes](bool wide) {
        top.SetAnchors({0, wide ? 0.675f : 0.56f}, {1, 1});
        bottom.SetAnchors({0, 0}, {1, wide ? 0.62f : 0.44f});
        ranking.object.Get<GridLayoutGroup>()->columns = wide ? 1 : 2;
        if (wide) {
            At(Anchor::kBottomLeft, {kSmallestTarget + 2 * kMargin, kAboveBanner}, ranking);
        } else {
            At(Anchor::kTop, {0, -284}, ranking);
        }
        At(wide ? Anchor::kBottomRight : Anchor::kBottom, {wide ? -kMargin : 0, kAboveBanner}, prizes);
    });
}

void BuildContinuePanel(RectTransform& root, UIGameOver& screen) {
    const Panel panel = OwnPanel(root, "Continue");
    screen.animContinue = panel.anim;
    Dimmer(panel.rect);
    RectTransform& page = Popping(Box(panel.rect, "Offer", {}));
    RectTransform& banner = Banner(page, Tr("base_Continue"), kRed, 480).rect;
    screen.rebornByDes = Tinted(kYellow.light, Label(page, "", kTitleText, 480));
    screen.rebornByInfo = Label(page, "", 28, 640);

    RectTransform& dial = Box(page, "SkipCountdown", Vec2(320));
    screen.rebornBySkipButton = Pressable(dial);
    Tinted(kInk, Picture(dial, Art::Circle, 336));
    Ring(dial, 312, kNight.light);
    auto& countdown = dial.object.Add<CountdownRing>();
    countdown.screen = screen;
    countdown.ring = Ring(dial, 312, kYellow.base);
    screen.rebornByCountDownText = Label(dial, "", 170, 200);

    const ButtonParts revive = PushButton(page, "Revive", kGreen, Art::Video, Tr("base_Revive"), kWideButtonSize);
    screen.rebornByAdsButton = Popping(revive).button;
    Pulsing(Over(Anchor::kTopRight, {-16, -6}, Picture(revive.face, Art::Heart, 84)), 0.12f);
    const ButtonParts noThanks = LinkButton(page, "NoThanks", Tr("base_NoThanks"));
    screen.noThanksButton = noThanks.button;

    // A tall screen has the dial between the words and the buttons; a wide one, too short for that, has it beside them.
    FollowShape(page, [&page, &banner, &screen, &dial, &revive = revive.rect, &noThanks = noThanks.rect](bool wide) {
        const float side = wide ? 300 : 0;
        page.SetSize(wide ? Vec2{1240, 620} : Vec2{640, 900});
        At(Anchor::kTop, {side, 0}, banner);
        At(Anchor::kTop, {side, -128}, screen.rebornByDes->rect);
        At(Anchor::kTop, {side, -204}, screen.rebornByInfo->rect);
        Over(wide ? Anchor::kCenter : Anchor::kTop, {-side, wide ? 0 : -440}, dial);
        Over(Anchor::kBottom, {side, 180}, revive);
        At(Anchor::kBottom, {side, 16}, noThanks);
    });
}

void BuildRespawnPanel(RectTransform& root, UIGameOver& screen) {
    const Panel panel = OwnPanel(root, "Respawn");
    screen.animRespawn = panel.anim;
    Dimmer(panel.rect);
    RectTransform& column = Column(panel.rect, kMargin);
    screen.respawnTitle = Banner(column, "", kBlue, 560).label;
    RectTransform& dial = Box(column, "Countdown", Vec2(240));
    screen.respawnCountDownImage = Ring(dial, 240, kBlue.light);
    screen.respawnCountDownText = Label(dial, "", 120, 160);
    screen.curentRanklabel = Label(column, "", kLargeText, 560);
}

}  // namespace

UIGameOver& BuildResultScreen(RectTransform& screens) {
    const Panel panel = ScreenPanel(screens, "ResultScreen");
    auto& screen = panel.rect.object.Add<UIGameOver>();
    screen.anim = panel.anim;
    BuildResultPanel(panel.rect, screen);
    BuildContinuePanel(panel.rect, screen);
    BuildRespawnPanel(panel.rect, screen);
    return screen;
}

}  // namespace kb
