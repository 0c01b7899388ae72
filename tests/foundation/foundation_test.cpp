/*
 * Exercises the shared helpers in a live scene: copy pooling, the debug console, languages,
 * quality, timed movement, colours, screenshots and text. Timed behaviour is started and then
 * stepped by seconds or frames, with checks around the moment when something should happen.
 * Choices that must outlive a session are made, followed by Restart and a newly spawned manager
 * that reads them back. Pools, the event list and the current language are reached through
 * statics, so the order of calls inside a test matters.
 */
#include "data/stage_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "foundation/camera_take_screen_shot.h"
#include "foundation/color_extend.h"
#include "foundation/date_time_converter.h"
#include "foundation/debug_mode.h"
#include "foundation/files/file_utils.h"
#include "foundation/localized_manager.h"
#include "foundation/object_pool.h"
#include "foundation/quality_manager.h"
#include "foundation/state_actions/go_state_manager.h"
#include "foundation/transform_extend.h"
#include "match/game_state_manager.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class PoolTest : public SceneTest {
protected:
    // A copy goes back to its pool after 1 s, or earlier when the game enters the Init state.
    const Template spark{"Spark", [](SceneObject& root) {
                             auto& recycler = root.Add<AutoRecycle>();
                             recycler.ScheduledOffTime = 1;
                             recycler.recycleInInitState = true;
                         }};
};

TEST_F(PoolTest, CopiesComeBackInTheOrderTheyWereReturned) {
    ObjectPool::CreatePool(spark, 1);
    // A second call for the same template must not enlarge the pool. The count of 2 further down
    // is the single copy from the first call plus one made on demand by the second Spawn.
    ObjectPool::CreatePool(spark, 10);
    SceneObject& a = ObjectPool::Spawn(spark);
    SceneObject& b = ObjectPool::Spawn(spark, Vec3(1, 2, 3));
    EXPECT_EQ(b.transform.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(ObjectPoolExtensions::GetSpawned<AutoRecycle>(spark).size(), 2u);
    ObjectPool::Recycle(b);
    // b goes back first and a second, so the pool, working as a queue, hands out b next.
    ObjectPool::RecycleAll(spark);
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
    EXPECT_EQ(&ObjectPoolExtensions::Spawn<AutoRecycle>(spark).object, &b);

    // Returned twice, it is destroyed, and never handed out again.
    ObjectPool::Recycle(a);
    // a was the copy waiting in the pool, so it would come next had the second return not
    // destroyed it.
    EXPECT_NE(&ObjectPool::Spawn(spark), &a);
}

TEST_F(PoolTest, CopiesReturnByThemselves) {
    Spawn<GameStateManager>();
    ObjectPool::CreatePool(spark);
    ObjectPool::Spawn(spark);
    RunSeconds(0.8f);
    // Only 0.8 of the 1 s has run, so it is the Init state that returns the copy, not the timer.
    GameStateManager::Init();
    GameStateManager::Idle();
    EXPECT_EQ(ObjectPool::CountPooled(spark), 1);
    ObjectPool::Spawn(spark);
    // The timer starts anew with the new spawn. Were the earlier 0.8 s carried over, the copy
    // would be gone after this step; instead it leaves at 1 s, within the 0.3 s that follow.
    RunSeconds(0.8f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 0);
}

TEST_F(PoolTest, ARemovedPoolGivesCopiesThatAreDestroyed) {
    ObjectPool::CreatePool(spark, 2);
    ObjectPool::RemovePooledByName("Spar");
    RunSeconds(0.1f);
    EXPECT_EQ(Logged("realObj: 2   poolObj: 1"), 1);
    SceneObject& holder = SceneObject::Create("Holder");
    // With its pool removed the template still spawns. ClearChild takes the copy out of the holder
    // at once, while the handle is checked only after frames have let the destruction finish.
    const Handle<SceneObject> copy = ObjectPool::Spawn(spark, &holder.transform);
    EXPECT_EQ(TransformExtend::ClearChild(holder.transform).ChildCount(), 0);
    RunFrames();
    EXPECT_FALSE(copy);
}

class ConsoleTest : public SceneTest {
protected:
    DebugMode& MakeConsole() {
        return Spawn<DebugMode>([](DebugMode& console) {
            console.debugModeToggle = console.object.AddChild("Switch").Add<Toggle>();
            console.buttonDebugModeButton = console.object.AddChild("Hidden").Add<Button>();
            console.textLog = console.object.AddChild("Lines").Add<Text>();
        });
    }
};

TEST_F(ConsoleTest, TenPressesTurnItOnForGood) {
    DebugMode& console = MakeConsole();
    for (int press = 0; press < 10; ++press) {
        EXPECT_FALSE(DebugMode::IsDebugMode());
        console.buttonDebugModeButton->onClick.Raise();
    }
    Restart();
    EXPECT_FALSE(DebugMode::IsDebugMode());
    MakeConsole();
    EXPECT_TRUE(DebugMode::IsDebugMode());
    DebugMode::instance->debugModeToggle->SetIsOn(false);
    EXPECT_FALSE(DebugMode::IsDebugMode());
}

TEST_F(ConsoleTest, ErrorsDoNotGrowTheListPastItsLimit) {
    MakeConsole();
    WallClock::Pin(DateTime::From(2030, 1, 1, 13, 5, 9));
    // The errors run from 0 to 49, and the cap of 20 must hold throughout while the latest stays
    // near the front.
    for (int i = 0; i < 50; ++i) DebugMode::LogError(std::to_string(i));
    ASSERT_EQ(DebugMode::events.size(), 20u);
    EXPECT_EQ(DebugMode::events[1], "01:05:09 PM - [ERROR] - 49\n");
}

using SettingsTest = SceneTest;

TEST_F(SettingsTest, AMissingLanguageFallsBackToEnglish) {
    EXPECT_EQ(LocalizedManager::Key("base_Loading"), "...");
    std::vector<bool> heard;
    LocalizedManager::onSetLocalized.Subscribe(scene.get(), [&](bool loaded) { heard.push_back(loaded); });
    Preferences::SetString("localize", "xx-XX");
    Spawn<LocalizedManager>();
    RunFrames();
    // One start gives two reports, true and then false, and the English texts are in use
    // afterwards.
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_EQ(LocalizedManager::Key("base_Quality_0"), "Low");
    // A key with no text comes back without its base_ prefix.
    EXPECT_EQ(LocalizedManager::Key("base_NoSuchKey"), "NoSuchKey");
    // Stepping back from English wraps round to zh-Hant, so the loop below begins at the first
    // language and follows the list in order.
    LocalizedManager::NextLanguage(-1);
    EXPECT_EQ(Preferences::GetString("localize"), "zh-Hant");
    for (const LocalizationCode& language : LocalizedManager::languages) {
        LocalizedManager::NextLanguage();
        EXPECT_EQ(LocalizedManager::stringCode, language.code);
        EXPECT_TRUE(LocalizedManager::localizedData.contains("base_Loading"));
    }
    // A region without its own texts gets a related one, as pt_PT gets pt-BR, and an unsupported
    // language such as it gets English.
    for (const auto& [system, code] :
         {std::pair("it", "en-UK"), {"pt_PT", "pt-BR"}, {"zh", "zh-Hans"}, {"zh_TW", "zh-Hant"}}) {
        EXPECT_EQ(LocalizedManager::CodeFor(system), code);
    }
}

TEST_F(SettingsTest, QualityIsDetectedUntilItIsChosen) {
    EXPECT_EQ(QualityManager::LevelFor(PlatformKind::Android, 4096, 900), 2);
    EXPECT_EQ(QualityManager::LevelFor(PlatformKind::Other, 4096, 900), 3);
    EXPECT_EQ(QualityManager::LevelFor(PlatformKind::Android, 1500, 600), 1);
    Spawn<QualityManager>();
    RunFrames();
    // Detection stores nothing. ValueChanged does store the choice, which is how Normal survives
    // the Restart below.
    EXPECT_FALSE(Preferences::HasKey("GraphicManager"));
    QualityManager::instance->ValueChanged(1.9f);
    Restart();
    Spawn<QualityManager>();
    RunFrames();
    EXPECT_EQ(QualityManager::Quality(), Quality::Normal);
    EXPECT_EQ(Graphics::renderScale, 0.9f);
}

using MotionTest = SceneTest;

TEST_F(MotionTest, ALongFrameCannotSkipAnAction) {
    for (const float totalTime : {1.0f, 0.0f}) {
        auto& move = Spawn<GOActionMovement>();
        move.target = move.transform;
        move.end = {2, 0, 0};
        // Frames of 0.1 s step over this delay, from 0.1 to 0.2. With a totalTime of 0 the action
        // begins and ends inside that one frame, yet its start must still be raised once.
        move.delayTime = 0.125f;
        move.totalTime = totalTime;
        int starts = 0;
        move.onProcessStateEvents.Subscribe(&move, [&starts] { ++starts; });
        auto& states = Spawn<GOStateManager>([&](auto& m) { m.StateDatas = {{"go", {move}, "rest", 2}, {"rest"}}; });
        states.SetCurrentState("go");
        // 25 frames make 2.5 s, beyond the 2 s after which go hands over to rest.
        for (int frame = 0; frame < 25; ++frame) scene->RunFrame(0.1f);
        EXPECT_EQ(starts, 1);
        EXPECT_NEAR(move.transform.Position().x, 2 * totalTime, 0.01f);
        EXPECT_EQ(states.CurrentState(), "rest");
    }
}

TEST_F(MotionTest, APulseReturnsAndAPopStartsLarge) {
    Transform& pulse = SceneObject::Create("Pulse").transform;
    Transform& pop = SceneObject::Create("Pop").transform;
    int done = 0;
    TransformExtend::DOScaleRevese(pulse, 1, 2, 1, 0, [&] { ++done; });
    TransformExtend::DOScale(pop, 2, 1, 1, 0.3f, [&] { ++done; });
    RunSeconds(0.38f);
    EXPECT_GT(pulse.LocalScale().x, 1.7f);
    EXPECT_GT(pop.LocalScale().x, 1.7f);
    RunSeconds(0.7f);
    EXPECT_EQ(std::tuple(pulse.LocalScale().x, pop.LocalScale().x, done), std::tuple(1.0f, 1.0f, 2));
}

TEST_F(MotionTest, JumpsReachTheirHeightAndLand) {
    const JumpData up = MovementExtend::CalculateJumpData(2, 0, 1);
    // Rising at 8 against a gravity of 16 takes 0.5 s and covers 8 * 0.5 / 2 = 2, the height asked
    // for. The fall takes the other half second.
    EXPECT_EQ(std::pair(up.gravity, up.initialVelocity), std::pair(-16.0f, 8.0f));
    const JumpData3D arc = MovementExtend::CalculateJumpData(Vec3(), Vec3(), {1, 4, -2}, 1);
    EXPECT_EQ(JumpDataExtend::GetPositionAtTime(arc, 0.5f), Vec3(1, 1, -2));
    EXPECT_EQ(JumpDataExtend::GetPositionAtTime(arc, 1), Vec3());
    // The middle point weighs 2 * 0.5 * 0.5 = 0.5, and the end points are 0.
    EXPECT_EQ(MovementExtend::CalculateBezier(0.5f, std::vector<float>{0, 1, 0}), 0.5f);
}

TEST_F(MotionTest, AGraphicPassesThroughBothColours) {
    Text& label = Spawn<Text>();
    bool done = false;
    ColorExtend::DoColor(label, kBlack, kClear, 1, 0.5f, {}, [&] { done = true; });
    RunSeconds(1.5f);
    EXPECT_NEAR(label.color.r, 0, 0.01f);
    EXPECT_NEAR(label.color.a, 1, 0.1f);
    RunSeconds(1.1f);
    EXPECT_EQ(label.color, kClear);
    EXPECT_TRUE(done);
}

using ScreenshotTest = SceneTest;

TEST_F(ScreenshotTest, PicturesEachObjectAlone) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", dataFolder.c_str(), 1);
    std::filesystem::create_directory(dataFolder / "Desktop");
    auto& tool = Spawn<CameraTakeScreenShot>();
    tool.gameObjects = {SceneObject::Create("Bat"), SceneObject::Create("Pan")};
    tool.SaveAllScreenshot();
    RunSeconds(2.3f);
    // HOME belongs to the whole process, so it is restored before value() can throw over a missing
    // picture.
    setenv("HOME", home.c_str(), 1);
    EXPECT_TRUE(Texture::Decode(Files::Read(dataFolder / "Desktop/Bat.png").value()));
    EXPECT_TRUE(Files::Read(dataFolder / "Desktop/Pan.png"));
    EXPECT_FALSE(tool.gameObjects[0]->IsActiveSelf());
}

using TextsTest = SceneTest;

TEST_F(TextsTest, CountdownsColoursAndSongNames) {
    for (const auto& [seconds, text] : {std::pair(0, ""), {3599, "59:59"}, {3723, "01:02:03"}, {86700, "05:00"}}) {
        EXPECT_EQ(DateTimeConverter::ToCountDown(WallClock::Now().AddSeconds(seconds)), text);
    }
    EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", {2, 0, 0.2f, 0}), "<color=#FF0033FF>Hi</color>");
    StageData stage;
    FileUtils::UpdateInfo(stage, "http://a.b/My Song - Artist.mp3", "");
    // The part before the dash becomes the name and the part after it the description, while the
    // id joins the words with underscores.
    EXPECT_EQ(stage.id + "|" + stage.name + "|" + stage.description, "My_Song_Artist|My Song|Artist");
    EXPECT_EQ(FileUtils::GetIdByPath("a.b/name"), "");
}

}  // namespace
}  // namespace kb
