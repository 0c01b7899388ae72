/*
 * Builds small interfaces and scenes, works them with simulated presses, drags and passing time,
 * and checks what the widgets then show and keep. Handles declared outside a Build callback are
 * assigned inside it, so they point at nothing until Build has run. A change that takes time gets
 * simulated seconds before its result is read, and many checks depend on how those seconds compare
 * with the length asked for. Where a value must survive Restart, the same build function runs
 * again and points the handles at the new widgets. QualityManager::quality is static, so the tests
 * of graphics levels set it before each step that depends on it.
 */
#include "audio/spectrum_extend.h"
#include "engine/canvas/world_text.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/localized_manager.h"
#include "foundation/object_pool.h"
#include "foundation/quality_manager.h"
#include "ui/colors/accent_color.h"
#include "ui/colors/backgrounds.h"
#include "ui/colors/on_beat.h"
#include "ui/content_size_helper.h"
#include "ui/floating_labels.h"
#include "ui/interface_test.h"
#include "ui/particle_lock_at.h"
#include "ui/ui_localized_text.h"
#include "ui/ui_perfect_toast.h"
#include "ui/ui_text_number.h"
#include "ui/ui_time_count_down.h"

namespace kb {
namespace {

using namespace look;

// Shares one settings dialog between the tests of its rows. The two handles are assigned only by
// BuildSettings, so a test calls it before using them, and calls it again after Restart to reach
// the rebuilt rows.
class WidgetsTest : public InterfaceTest {
protected:
    void BuildSettings() {
        Build([&](const Interface& ui) {
            // Loading at start is switched off and the table filled by hand, so the two words that
            // the switches show come from here.
            SceneObject::Create("Languages").Add<LocalizedManager>().loadAtStart = false;
            LocalizedManager::localizedData = {{"On", "On"}, {"Off", "Off"}};
            Backdrop(ui.screens);
            const Dialog dialog = Popup(ui.popups, "Settings", "Settings");
            CloseButton(dialog.rect);
            SwitchRow<UIVibrate>(dialog.rect, "Vibration", "vibration", "Vibration");
            music = SwitchRow(dialog.rect, "Music", "music_note", "Music");
            delay = SliderRow(dialog.rect, "Delay", "timer", "Latency", 0, 500, 100, true);
            // The slider works in raw units from 0 to 500 and ScaleValue multiplies them by this,
            // so 250 becomes 0.25 and the full range becomes half a second.
            delay->scaleValue = 0.001f;
            delay->valueName = " s";
            InputField(dialog.rect, "Name", "Your name");
            PushButton(dialog.rect, "Feedback", kBlue, "mail", "Feedback");
            dialog.anim.animationAtStart = true;
        });
        // The dialog animates when it starts, so it gets half a second before a test presses
        // anything in it.
        RunSeconds(0.5f);
    }
    Handle<UIToggle> music;
    Handle<UISlider> delay;
};

TEST_F(WidgetsTest, TogglesAndSlidersKeepTheirValuesAcrossARestart) {
    BuildSettings();
    Press("Music");
    // The press lands half way along the slider, which makes 250 of 500 and so the 0.25 expected
    // below.
    Press("Delay");
    RunSeconds(0.3f);
    Photograph("settings");
    // The first pass checks the values just set; the second checks the same values on a dialog
    // rebuilt after a restart, which can only have got them from storage.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(music->isOn());
        EXPECT_EQ(music->status->Key(), "Off");
        EXPECT_FLOAT_EQ(delay->ScaleValue(), 0.25f);
        // One decimal is shown, so 0.25 appears as 0.3. The check expects a capital S although the
        // suffix was given as a small one.
        EXPECT_TRUE(Shows("0.3 S"));
        Restart();
        BuildSettings();
    }
}

TEST_F(WidgetsTest, ASliderGlidesForLongerAtHigherGraphicsLevels) {
    BuildSettings();
    // At level 0 the slider jumps: the text is checked straight after the call, with no frame run
    // in between.
    QualityManager::quality = 0;
    delay->SetValueAnimation(0, 0.5f);
    EXPECT_TRUE(Shows("0.0 S"));
    QualityManager::quality = 3;
    delay->SetValueAnimation(500, 0.5f);
    // At level 3 the same 0.5 s request is still between half way and the end after 1.1 s, and has
    // arrived by 1.6 s. A change to how the level stretches the glide must stay within those two
    // times.
    RunSeconds(1.1f);
    EXPECT_TRUE(delay->Value() > 250 && delay->Value() < 500) << delay->Value();
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("0.5 S"));
}

TEST_F(WidgetsTest, VibrationObeysItsOwnToggle) {
    BuildSettings();
    // The device's count runs on from whatever happened earlier, so the checks compare with this
    // starting value and not with zero.
    const int before = Device::VibrationCount();
    Press("Vibration");
    UIVibrate::Vibrate();
    // Neither the press that switches vibration off nor the direct call after it may add to the
    // count.
    EXPECT_EQ(Device::VibrationCount(), before);
    Press("Vibration");
    Press("Music");
    UIVibrate::Vibrate();
    // Three actions follow the previous check: the press that switches vibration on, the press on
    // Music and the direct call. Together they must add exactly two.
    EXPECT_EQ(Device::VibrationCount(), before + 2);
}

TEST_F(WidgetsTest, ACountdownSurvivesARestartAndPaysOnlyWhenDue) {
    Handle<UITimeCountDown> gift;
    // Both counters live outside the build function, so the handlers subscribed before and after
    // the restart add to the same numbers.
    int early = 0, due = 0;
    const auto fill = [&](const Interface& ui) {
        const ButtonParts parts = PushButton(ui.screens, "Gift", kPink, Art::Gift, "");
        gift = parts.rect.object.Add<UITimeCountDown>();
        gift->button = parts.button;
        gift->countDownStatus = parts.label;
        gift->EventIsNotTime.Subscribe(gift.Get(), [&] { ++early; });
        gift->EventIsTime.Subscribe(gift.Get(), [&] { ++due; });
    };
    Build(fill);
    gift->SetTimeInMinutes(75);
    // A countdown that is already running is not replaced: the label still reads 75 minutes, which
    // is 1 hour 15, and not 5.
    gift->SetTimeInMinutes(5);
    EXPECT_EQ(gift->countDownStatus->GetText(), "-01:15:00");
    Restart();
    Build(fill);
    Photograph("countdown");
    Press("Gift");
    // One minute more than the 75 that were set, so the countdown is due even though hardly any
    // simulated time has passed.
    WallClock::Advance(TimeSpan::FromMinutes(76));
    gift->SetCountDownStatusOnTime("Ready");
    gift->UpdateStatus();
    EXPECT_TRUE(Shows(gift->CountDownStatusOnTime()));
    EXPECT_EQ(Logged("NOW is the time!"), 1);
    Press("Gift");
    Press("Gift");
    // The press before the clock moved was early. Of the last two, the first claims the gift and
    // the second is early again, which gives two early and one due.
    EXPECT_EQ(std::pair(early, due), std::pair(2, 1));
}

TEST_F(WidgetsTest, ACountdownClaimedOnTimeIsNotClaimedAgainAfterARestart) {
    Handle<UITimeCountDown> gift;
    int due = 0;
    const auto fill = [&](const Interface& ui) {
        const ButtonParts parts = PushButton(ui.screens, "Gift", kPink, Art::Gift, "");
        gift = parts.rect.object.Add<UITimeCountDown>();
        gift->button = parts.button;
        gift->EventIsTime.Subscribe(gift.Get(), [&] { ++due; });
    };
    Build(fill);
    gift->SetTimeInMinutes(5);
    WallClock::Advance(TimeSpan::FromMinutes(6));
    Press("Gift");
    // An assertion and not an expectation, because without a first claim the rest of the test
    // would prove nothing.
    ASSERT_EQ(due, 1);
    Restart();
    Build(fill);
    Press("Gift");
    // The rebuilt button has a fresh handler on the same counter, so a count that stays at 1 means
    // the press after the restart claimed nothing.
    EXPECT_EQ(due, 1);
}

TEST_F(WidgetsTest, TextsChangeCaseCountAndFitAgain) {
    Handle<Text> text;
    Build([&](const Interface& ui) {
        text = Snug(Label(ui.screens, "1"));
        auto& helper = text->object.Add<ContentSizeHelper>();
        helper.contentText = text;
        helper.contentSizeFitter = text->object.Get<ContentSizeFitter>();
    });
    auto& localized = text->object.Add<UILocalizedText>();
    localized.textStyle = UILocalizedText::TextStyle::ToUpper;
    // Cyrillic and accented letters take more than one byte each in UTF-8, so a conversion that
    // handled single bytes of plain ASCII would leave them small.
    localized.SetText("Привет é");
    EXPECT_EQ(text->GetText(), "ПРИВЕТ É");

    int done = 0;
    auto& number = text->object.Add<UITextNumber>();
    number.DOAnimation(0, 999, 2, 0, "{0}", [&] { done += 10; });
    // Starting a second count on the same component replaces the first. The run of 2.5 s outlasts
    // both, so a surviving first count would leave 999 in the text and add its 10 to done, making
    // 11 where 1 is expected.
    number.DOAnimation(10, 35, 0.5f, 0, "{0} coins", [&] { ++done; });
    RunSeconds(2.5f);
    Photograph("texts");
    EXPECT_EQ(text->GetText(), "35 coins");
    EXPECT_EQ(done, 1);
    // The text has grown from one character to a phrase since it was laid out, so a width that
    // matches the preferred one shows that the box was fitted again.
    EXPECT_NEAR(text->rect.Width(), text->PreferredSize(0), 1);
}

TEST_F(WidgetsTest, APerfectWordThatAsksToBeWaitedForDropsOthersUntilItHasGone) {
    Handle<UIPerfectToast> toast;
    Build([&](const Interface& ui) {
        Text& word = Label(ui.screens, "", kHugeText, 600);
        toast = word.object.Add<UIPerfectToast>();
        toast->textMes = word;
        toast->textMesRectTransform = word.rect;
    });
    // The sequence runs once for each animation type. The second pass also relies on the first
    // having ended cleanly, since isAnimation is static and shared by both.
    for (const UIAnimType type : {UIAnimType::Zoom, UIAnimType::Scale}) {
        toast->type = type;
        toast->Show("Good", 1);
        RunSeconds(0.1f);
        // Good did not ask to be waited for, so this word may replace it after 0.1 s. Passing true
        // makes this one hold its place.
        toast->Show("Perfect", 2, true, kYellow.base);
        RunSeconds(1.9f);
        // This comes 1.9 s into a word shown for 2, so it is refused. By 2.6 s the word must have
        // gone and the flag must be down.
        toast->Show("Dropped");
        EXPECT_TRUE(Shows("Perfect"));
        Photograph("perfect");
        RunSeconds(0.7f);
        EXPECT_FALSE(UIPerfectToast::isAnimation || Shows("Perfect"));
    }
}

TEST_F(WidgetsTest, FloatingLabelsRiseAndGoBackToTheirPools) {
    const Template flat("Flat", [](SceneObject& root) { root.Add<Text>().wrap = false; });
    const Template solid("Solid", [](SceneObject& root) { root.Add<WorldText>(); });
    Handle<UITextEffectManager> onCanvas;
    Build([&](const Interface& ui) {
        SceneObject::Create("Camera").Add<Camera>();
        onCanvas = ui.overlays.object.Add<UITextEffectManager>();
        onCanvas->text = flat;
    });
    auto& inScene = Spawn<TextMeshEffectManager>([&](auto& manager) { manager.textMesh = solid; });
    // The managers get to run before the first label is asked of them.
    RunFrames();
    onCanvas->DoAnimation("+10", 0, kRed.base, {270, 300, 0}, 60, 1);
    inScene.DoAnimation("-3", kInk, {0, 0, 5}, 1, 1);
    RunSeconds(0.6f);
    Photograph("floating_labels");
    // After 0.6 s the labels are still out of their pools and have climbed from 300 to above 315
    // on the canvas, and from 0 to above 0.5 in the scene.
    EXPECT_GT(ObjectPool::GetSpawned(flat).at(0)->transform.Position().y, 315);
    EXPECT_GT(ObjectPool::GetSpawned(solid).at(0)->transform.Position().y, 0.5f);
    RunSeconds(0.6f);
    // At 1.2 s both labels, asked for with a length of 1, have gone back, so the two pools
    // together are full again at 20.
    EXPECT_EQ(ObjectPool::CountPooled(flat) + ObjectPool::CountPooled(solid), 20);
}

TEST_F(WidgetsTest, BeatsPulseOnlyInTheirStateAndAboveTheirGraphicsLevel) {
    Spawn<Camera>();
    auto& sprite = Spawn<SpriteRenderer>([](auto& star) { star.sprite = ArtSprite(Art::Star); });
    sprite.transform.SetPosition({0, 0, 4});
    auto& pulse = sprite.object.Add<UIOnBeatColor>();
    // The list holds the sprite first and the beat's own transform second; the order matters to
    // the scale checks below.
    auto& bump = Spawn<UIOnBeatScale>([&](auto& beat) { beat.transformsOnBeat = {sprite.transform, beat.transform}; });
    const auto alphaAfterBeat = [&] {
        SpectrumExtend::OnRhythmHandle.Raise(1.2f);
        RunFrames(8);
        // Alpha is read 8 frames after the beat, while the dip is visible. The 0.6 s that follow
        // let it recover, so the next beat starts from full alpha.
        const float alpha = sprite.color.a;
        Photograph(alpha < 1 ? "beat" : "no_beat");
        RunSeconds(0.6f);
        return alpha;
    };
    QualityManager::quality = 0;
    EXPECT_EQ(alphaAfterBeat(), 1);
    QualityManager::quality = 1;
    EXPECT_NEAR(alphaAfterBeat(), 0.6f, 0.03f);
    // One beat enlarges one transform from the list: this one took the sprite and left the other
    // at 1. The next beat, checked at the end, takes the second.
    EXPECT_EQ(Vec2(sprite.transform.LocalScale().x, bump.transform.LocalScale().x), Vec2(1.05f, 1));
    // The game is not in Play here, so the colour now ignores the beat, while the scale, which was
    // given no such state, still answers it.
    pulse.onlyBeatOn = GameState::Play;
    EXPECT_EQ(alphaAfterBeat(), 1);
    EXPECT_EQ(bump.transform.LocalScale().x, 1.05f);
}

TEST_F(WidgetsTest, BackgroundsWrapTheirIndexAndSkipABadOne) {
    auto& camera = Spawn<Camera>();
    auto& layer = Spawn<SpriteRenderer>();
    Spawn<UIBackgroundColor>([&](auto& colors) {
        colors.cameraColor = camera;
        colors.colorGradients = {Gradient::Between(kBlack, kWhite), Gradient::Between(kPink.base, kWhite)};
    });
    auto& sprites = Spawn<UIBackgroundSprite>([&](auto& backdrop) {
        backdrop.spriteRendererMain = layer;
        backdrop.spritesListMain = backdrop.spritesListThumb = {ArtSprite(Art::Coin), ArtSprite(Art::Star)};
    });
    layer.transform.SetPosition({0, 0, 4});
    RunSeconds(0.5f);
    // With two gradients, 5 wraps to index 1, the pink one. The -1 that follows is skipped and
    // does not wrap, so pink is still expected.
    UIBackgroundColor::Set(5);
    UIBackgroundColor::Set(-1);
    // With two sprites, 7 wraps to index 1, the star.
    UIBackgroundSprite::Set(7, 2);
    RunSeconds(3.2f);
    Photograph("backgrounds");
    EXPECT_EQ(camera.backgroundColor, kPink.base);
    EXPECT_EQ(layer.sprite, sprites.spritesListMain[1]);
    EXPECT_EQ(layer.color.a, 1);
    // Index 3 would wrap to a valid sprite, so it is the 0 in second place that makes the result
    // null.
    EXPECT_EQ(UIBackgroundSprite::GetByIndex(3, 0), nullptr);

    std::string calls;
    UIBackgroundColor::instance->Next(1, 0, [&] { calls += "colour"; });
    // The sprite change asks for 0.5 and the colour change for 1, so both sprite callbacks come
    // before the colour one although the colour was started first. Both sets step from index 1
    // round to 0.
    sprites.Next(
        0.5f, 0, [&] { calls += "hidden "; }, [&] { calls += "shown "; });
    RunSeconds(1.1f);
    EXPECT_EQ(calls, "hidden shown colour");
    EXPECT_EQ(camera.backgroundColor, kBlack);
    EXPECT_EQ(layer.sprite, UIBackgroundSprite::GetByIndex(4, 2));
}

TEST_F(WidgetsTest, TheAccentReachesColoursAndGradients) {
    Handle<Text> text;
    Handle<UIGradient> gradient;
    Build([&](const Interface& ui) {
        ui.root.object.Add<UIAccentColorManager>();
        Image& plate = Plate(ui.screens, {500, 200});
        gradient = plate.object.Add<UIGradient>();
        plate.object.Add<UIAccentColor>();
        text = Label(plate.rect, "Accent", kTitleText);
        text->object.Add<UIAccentColor>().alpha = 255;
    });
    // The alpha is written as two hexadecimal digits after the colour: 128 is 80.
    EXPECT_EQ(UIAccentColorManager::AccentToString("Hi", 128), "<color=#C80A0080>Hi</color>");
    // The text already carries the component with an alpha of 255. The request for 10 must not
    // show, because the last colour check expects the plain yellow.
    UIAccentColorManager::Add(text, 10);
    UIAccentColorManager::SetAccentColor(kYellow.base);
    // A clear colour is ignored as an accent, so the text keeps the yellow set just before.
    UIAccentColorManager::SetAccentColor(kClear);
    UIAccentColorManager::SetAccentGradient(UIGradient::Set(kBlue.base, kPink.base));
    Photograph("accent");
    EXPECT_EQ(text->color, kYellow.base);

    std::array<CanvasVertex, 2> edge = {{{.position = {-5, 0}}, {.position = {5, 0}}}};
    gradient->ModifyVertices(edge);
    EXPECT_NEAR(edge[1].color.g, kPink.base.g, 1e-5);
    gradient->gradientType = UIGradient::Type::Vertical;  // Along which it has no extent.
    gradient->ModifyVertices(edge);
    // Both vertices have y at 0, so the vertical span is zero and gives no fraction to work with.
    // The first colour of the gradient is expected then.
    EXPECT_NEAR(edge[1].color.g, kBlue.base.g, 1e-5);
}

TEST_F(WidgetsTest, EveryFlyingCoinEndsAtItsTarget) {
    auto& particles = Spawn<ParticleSystem>([](auto& system) { system.playWhenEnabled = false; });
    auto& coins = particles.object.Add<ParticleLockAt>();
    Transform &from = SceneObject::Create("From").transform, &to = SceneObject::Create("To").transform;
    from.SetPosition({2, 3, 1});
    to.SetPosition({-3, 6, 0});
    int arrived = 0;
    coins.OnEmitDone.Subscribe(&coins, [&](int) {
        ++arrived;
        // The handler runs while the arriving coin is still first in the particle list, which is
        // why its position can be compared with the target.
        EXPECT_LT(glm::distance(particles.Particles().front().position, to.Position()), 0.03f);
    });
    coins.Emit(10, from, to);
    // The emitter moves to the source's x and y but ends at depth 0, not at the source's 1.
    EXPECT_EQ(particles.transform.Position(), Vec3(2, 3, 0));
    EXPECT_TRUE(RunUntil([&] { return coins.NumParticlesAlive() == 0; }));
    // One coin more or less is accepted.
    EXPECT_NEAR(arrived, 10, 1);
}

TEST_F(WidgetsTest, CoinsFlyBetweenWidgets) {
    Handle<ParticleLockAt> coins;
    Handle<Transform> button, counter;
    Build([&](const Interface& ui) {
        Backdrop(ui.screens);
        counter = At(Anchor::kTopLeft, {24, -24}, Chip(ui.screens, Art::Coin, "120")).rect.transform;
        button = Over(Anchor::kBottom, {0, 300}, PushButton(ui.screens, "Claim", kGreen, Art::Check, "Claim"))
                     .rect.transform;
        coins = FlyingCoins(ui.overlays);
    });
    coins->Emit(50, button, counter);
    EXPECT_LT(glm::distance(coins->transform.Position(), button->Position()), 0.01f);
    RunSeconds(0.6f);
    Photograph("coins");
    // With the 0.6 s already run, the coins have 2 s in all to land.
    EXPECT_TRUE(RunUntil([&] { return coins->NumParticlesAlive() == 0; }, 1.4f));
}

TEST_F(WidgetsTest, TheVocabularyFitsItsWordsAndCanBeTouched) {
    Handle<RectTransform> face;
    Handle<ScrollView> list;
    Build([&](const Interface& ui) {
        Backdrop(ui.screens);
        RectTransform& page = Column(ui.screens);
        Banner(page, "Victory!", kOrange);
        RectTransform& top = Row(page);
        Chip(top, Art::Coin, "12,450");
        IconButton(top, "Settings", kBlue, "settings");
        IconButton(top, "Pause", kSlate, "pause");
        Badge(TileButton(top, "Characters", kPurple, Art::Glove, "Characters").face);
        face = PushButton(page, "Play", kYellow, "play_arrow", "PLAY", kWideButtonSize).face;
        RectTransform& pair = Row(page);
        PushButton(pair, "Video", kGreen, Art::Video, "Weiterspielen mit Video");
        PushButton(pair, "Buy", kRed, Art::Coin, "500").button.SetInteractable(false);
        Bar(page, "Progress", kGreen).slider.SetValue(0.6f);
        LinkButton(page, "NoThanks", "No, thanks");
        const ListParts pictures = ScrollGrid(page, "Pictures", {680, 480}, 6, {96, 96});
        for (int art = 0; art < static_cast<int>(Art::Count); ++art) Picture(pictures.content, Art(art), 96);
        list = pictures.view;
    });
    // Each fault is added as a failure of its own and the test carries on, so one run lists them
    // all by path.
    for (const auto& fault : Inspect::TextFaults()) ADD_FAILURE() << fault.path;
    Photograph("vocabulary");

    const float rest = face->AnchoredPosition().y;
    // The finger is posted directly so that it stays down while the sunken face is measured.
    Input::Get().PostFingerDown(0, face->WorldRect().Center());
    RunSeconds(0.2f);
    EXPECT_LT(face->AnchoredPosition().y, rest - 5);
    Photograph("pressed");
    Input::Get().PostCancelFingers();
    Drag(list->rect, {0, 60});
    // The drag above has also given the released face time to rise, so it must be back where it
    // rested.
    EXPECT_NEAR(face->AnchoredPosition().y, rest, 0.01f);
    EXPECT_GT(list->content->AnchoredPosition().y, 20);
}

}  // namespace
}  // namespace kb
