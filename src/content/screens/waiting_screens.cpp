/*
 * Builds the two screens that cover a wait: the splash with its animated logo, and the loading
 * screen with its progress bar and hints. Both draw their crest with the same helpers. The splash
 * is run by its UIAnimation, which is returned to the caller. The loading screen hands its bar and
 * labels to UILoadGame, while a Curtain component fades everything on it according to the match
 * state.
 */
#include "content/screens/waiting_screens.h"

#include "content/look/look.h"
#include "content/look/sketch.h"
#include "engine/canvas/canvas.h"
#include "engine/core/frame_time.h"
#include "match/game_state_manager.h"
#include "screens/ui_load_game.h"
#include "sdk/ad_mediation.h"

namespace kb {
namespace {

using namespace look;

// Lights a text from above.
class Sheen : public VertexEffect {
public:
    Color top, bottom;

    // Colours each vertex by its height between the lowest and the highest one: with y from 10 to
    // 50, a vertex at 20 gets a quarter of the way from `bottom` to `top`. The old colour is
    // replaced, but its alpha is kept so that fades still work.
    void ModifyVertices(std::span<CanvasVertex> vertices) override {
        const auto [low, high] = std::ranges::minmax(vertices, {}, [](const CanvasVertex& v) { return v.position.y; });
        for (CanvasVertex& vertex : vertices) {
            const float height = InverseLerp(low.position.y, high.position.y, vertex.position.y);
            vertex.color = LerpUnclamped(bottom, top, height).WithAlpha(vertex.color.a);
        }
    }
};

// Draws three stars from the back to the front. The ink one is larger by 0.035, so it shows as an
// outline; its points reach 0.92 + 0.02 + 0.035 = 0.975, just inside the picture's half width of
// 1.
SpritePtr BurstSprite() {
    constexpr int kPixels = 512;
    return Sprite::Create(Texture::Transient(kPixels, kPixels, [] {
        Sketch sketch(kPixels, kPixels, kPixels / 2.0f);
        const Figure burst = Figure::Star(12, 0.92f, 0.64f).Grown(0.02f);
        sketch.Fill(burst.Grown(0.035f), kInk);
        sketch.Fill(burst, kOrange.base);
        sketch.Fill(Figure::Star(12, 0.82f, 0.57f).Grown(0.02f), kYellow.light, kYellow.base, 0.8f);
        return sketch.Pixels();
    }));
}

// The glove on its burst.
RectTransform& Crest(RectTransform& parent, const SpritePtr& burst, float size) {
    RectTransform& crest = Box(parent, "Crest", Vec2(size));
    Spinning(Picture(crest, burst, Vec2(size), "Burst"), 12);
    Pulsing(Picture(crest, Art::Glove, size * 0.62f), 0.06f).transform.SetLocalEuler({0, 0, -8});
    return crest;
}

// Toy letters that tumble in one after another, each a little askew.
RectTransform& LogoWord(RectTransform& parent, std::string_view word, float size, const Swatch& swatch, float delay) {
    // Spacing, outline and shadow are all fractions of `size`, so a word keeps its look at any
    // size. The negative gap pulls the letters together.
    RectTransform& row = Row(parent, size * -0.02f, std::string(word));
    // Goes byte by byte, so a word may only hold single-byte characters.
    for (std::size_t i = 0; i < word.size(); ++i) {
        Text& letter = Snug(Label(row, std::string(1, word[i]), size, size * 1.3f));
        letter.minFontSize = 0;
        letter.wrap = false;
        letter.outlineWidth = size * 0.07f;
        letter.shadowOffset = {0, size * -0.09f};
        letter.transform.SetLocalEuler({0, 0, i % 2 == 0 ? 4 : -4});
        auto& sheen = letter.object.Add<Sheen>();
        sheen.top = swatch.light;
        sheen.bottom = swatch.base;
        // Each letter starts 0.06 s after the one before: five letters from 0.25 s start between
        // 0.25 and 0.49 s.
        Popping(letter, delay + 0.06f * static_cast<float>(i));
    }
    return row;
}

// The parts come in by their delays: the crest at 0.05 s, KNOCK from 0.25 s, ABOUT from 0.6 s, and
// then the stars. What is added later is drawn over what came before.
RectTransform& Logo(RectTransform& parent) {
    constexpr Swatch kGold{Color::Hex(0xFFF6A0), Color::Hex(0xFFA81F), kYellow.dark};
    constexpr Swatch kIce{kWhite, Color::Hex(0xB5DDFF), kSnow.dark};
    RectTransform& logo = Box(parent, "Logo", {680, 760});
    Over(Anchor::kCenter, {0, 170}, Sunburst(logo, 1300, kWhite.WithAlpha(0.3f)));
    Popping(Over(Anchor::kCenter, {0, 170}, Crest(logo, BurstSprite(), 480)), 0.05f);
    RectTransform& words = Over(Anchor::kCenter, {0, -150}, Box(logo, "Name", {680, 340}));
    words.transform.SetLocalEuler({0, 0, 5});
    // Added before KNOCK although it appears after it, so that the upper word lies on top where
    // the two meet.
    Over(Anchor::kCenter, {14, -82}, LogoWord(words, "ABOUT", 156, kIce, 0.6f));
    Over(Anchor::kCenter, {0, 66}, LogoWord(words, "KNOCK", 168, kGold, 0.25f));

    struct Spark {
        Vec2 place;
        float size;
    };
    float delay = 0.9f;
    for (const Spark& spark : {Spark{{-268, 330}, 76}, {{280, 262}, 56}, {{-290, 90}, 48}, {{262, 420}, 40}}) {
        // The delay grows before it is used, so the stars start at 0.98, 1.06, 1.14 and 1.22 s.
        Bobbing(Popping(Over(Anchor::kCenter, spark.place, Picture(logo, Art::Star, spark.size)), delay += 0.08f));
    }
    return logo;
}

void Hint(RectTransform& parent, const Symbol& symbol, const Words& words) {
    RectTransform& plate = Plate(parent, {272, 176}, kInk.WithAlpha(0.35f), 32).rect;
    At(Anchor::kTop, {0, -18}, Emblem(plate, symbol, 88));
    At(Anchor::kBottom, {0, 16}, Label(plate, words, 30, 248));
}

// Lifts once the match is being set up, so that the mission is read over the arena as the rivals arrive.
class Curtain final : public Component {
public:
    // Closes the curtain again whenever the screen is enabled, since the last fade left it at 0.
    void WhenEnabled() override { group.alpha = 1; }
    void AfterFrame() override {
        // The first test keeps a fade going once it has begun, even if the state has moved on from
        // Init. A full fade takes 0.35 s of real time; a frame of 0.035 s takes off 0.1.
        if (group.alpha < 1 || GameStateManager::CurrentState() == GameState::Init)
            group.alpha = MoveTowards(group.alpha, 0, Time::RealDelta() / 0.35f);
    }

private:
    // Added while the component is being constructed, so it is there before WhenEnabled sets its
    // alpha.
    CanvasGroup& group = object.Add<CanvasGroup>();
};

}  // namespace

UIAnimation& BuildSplash(RectTransform& parent) {
    const Panel splash = ScreenPanel(parent, "Splash");
    splash.anim.animationAtStart = true;
    // Covers the screen at once; only the way out is a fade.
    splash.anim.timeAnimationIn = 0;
    splash.anim.timeAnimationOut = 0.35f;
    Backdrop(splash.rect);
    // Small enough that the big letters keep their distance from the screen's edges and the debug tab.
    Over(Anchor::kCenter, {0, -10}, Logo(splash.rect)).transform.SetLocalScale(Vec3(0.8f));
    // Nearer the foot on a wide screen, which is too short for the tall one's gap under the logo.
    Text& tagline = Label(splash.rect, Tr("base_Tagline"), 36, 640);
    FollowShape(tagline.rect, [&tagline](bool wide) { At(Anchor::kBottom, {0, wide ? 40 : 120}, tagline); });
    // Keeps the banner hidden through the fade as well, until the splash has gone completely.
    splash.anim.OnStatusChanged.Subscribe(
        &splash.anim, [](UIAnimStatus status) { AdMediation::SetBannerHidden(status != UIAnimStatus::IsHide); });
    return splash.anim;
}

void BuildLoadingScreen(RectTransform& parent) {
    const Panel panel = ScreenPanel(parent, "Loading");
    auto& screen = panel.rect.object.Add<UILoadGame>();
    screen.anim = panel.anim;
    // Everything visible goes under this one child, so that a single alpha fades it all.
    // UILoadGame sits on the panel outside it.
    RectTransform& curtain = Area(panel.rect, "Curtain");
    curtain.object.Add<Curtain>();
    Backdrop(curtain);
    RectTransform& sunburst = Sunburst(curtain, 900, kWhite.WithAlpha(0.25f)).rect;
    RectTransform& crest = Crest(curtain, BurstSprite(), 340);

    const BarParts bar = Bar(curtain, "Progress", kYellow, {560, 60});
    screen.processSlider = bar.slider;
    RectTransform& percent = Over(Anchor::kCenter, {}, Row(bar.rect, 2));
    // Holds the number alone; the percent sign is a smaller label of its own beside it.
    screen.percentLabel = Snug(Label(percent, "0", 36, 100));
    Snug(Label(percent, "%", 28, 60));
    Text& status = Label(curtain, "", 30, 640);
    screen.statusLabel = status;

    RectTransform& hints = Row(curtain);
    Hint(hints, Art::Hand, Tr("base_DragToMove"));
    Hint(hints, Art::Glove, Tr("base_TapToAttack"));

    // Under the tip, which comes in at the top. A tall screen has the crest over the rest; a wide one, too short for
    // that, has it beside them.
    FollowShape(curtain, [&sunburst, &crest, &bar = bar.rect, &status = status.rect, &hints](bool wide) {
        // `left` places the crest and the sunburst behind it, which share a centre; `right` is the
        // origin for the rest. On a wide screen the bar is at (340, 150) and the hints at (340,
        // -130), on a tall one at (0, -70) and (0, -350).
        const Vec2 left = wide ? Vec2{-340, -10} : Vec2{0, 190}, right = wide ? Vec2{340, 220} : Vec2{0, 0};
        Over(Anchor::kCenter, left, sunburst);
        Over(Anchor::kCenter, left, crest);
        Over(Anchor::kCenter, right + Vec2{0, -70}, bar);
        Over(Anchor::kCenter, right + Vec2{0, -142}, status);
        Over(Anchor::kCenter, right + Vec2{0, -350}, hints);
    });
}

}  // namespace kb
