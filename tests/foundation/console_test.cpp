/*
 * Presses, toggles and logs through a debug console built from bare widgets, then takes pictures
 * with the screenshot tool. The console's mode lives in memory and in stored data, which is why
 * Restart comes between turning it on and looking again. The screenshot tests read back what the
 * tool wrote or returned, with HOME pointed into the test's data folder while files are saved.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/date_time.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "foundation/camera_take_screen_shot.h"
#include "foundation/debug_mode.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class ConsoleTest : public SceneTest {
protected:
    DebugMode& MakeConsole() {
        return Spawn<DebugMode>([](DebugMode& console) {
            console.debugModeToggle = console.object.AddChild("Switch").Add<Toggle>();
            console.buttonDebugModeButton = console.object.AddChild("Hidden").Add<Button>();
            console.showLogPanelToggle = console.object.AddChild("ShowLog").Add<Toggle>();
            console.sendDebugButton = console.object.AddChild("Send").Add<Button>();
            console.logPanel = console.object.AddChild("Panel");
            console.textLog = console.object.AddChild("Lines").Add<Text>();
        });
    }
};

TEST_F(ConsoleTest, TenPressesTurnItOnForGood) {
    DebugMode& console = MakeConsole();
    // The check comes before the press, so nine presses must leave the mode off and the tenth
    // turns it on.
    for (int press = 0; press < 10; ++press) {
        EXPECT_FALSE(DebugMode::IsDebugMode());
        console.buttonDebugModeButton->onClick.Raise();
    }
    Restart();
    EXPECT_FALSE(DebugMode::IsDebugMode());
    // After Restart the mode reads as off until a new console picks up the stored choice.
    MakeConsole();
    EXPECT_TRUE(DebugMode::IsDebugMode());
    DebugMode::instance->debugModeToggle->SetIsOn(false);
    EXPECT_FALSE(DebugMode::IsDebugMode());
}

TEST_F(ConsoleTest, ErrorsDoNotGrowTheListPastItsLimit) {
    MakeConsole();
    WallClock::Pin(DateTime::From(2030, 1, 1, 13, 5, 9));
    for (int i = 0; i < 50; ++i) DebugMode::LogError(std::to_string(i));
    ASSERT_EQ(DebugMode::events.size(), 20u);
    // Errors count from 0, so 49 is the last. Finding it at index 1 of 20 shows that new entries
    // go in near the front and old ones drop out.
    EXPECT_EQ(DebugMode::events[1], "01:05:09 PM - [ERROR] - 49\n");
}

TEST_F(ConsoleTest, TheLinesCanBeSentUntilThePanelIsHidden) {
    DebugMode& console = MakeConsole();
    console.showLogPanelToggle->SetIsOn(true);
    DebugMode::Log("first");
    DebugMode::Log("second");
    const std::string lines = "12:00:00 PM - second\n12:00:00 PM - first\n";
    EXPECT_EQ(console.textLog->GetText(), lines);
    console.sendDebugButton->onClick.Raise();
    EXPECT_NE(Files::ReadText(dataFolder / "shared.txt").value_or("").find(lines), std::string::npos);

    console.showLogPanelToggle->SetIsOn(false);
    EXPECT_FALSE(console.logPanel->IsActiveSelf());
    // Hiding the panel drops its lines, so showing it again starts from an empty text.
    console.showLogPanelToggle->SetIsOn(true);
    EXPECT_EQ(console.textLog->GetText(), "");

    console.textLog = nullptr;
    DebugMode::Log("unseen");
    EXPECT_EQ(Logged("[UILog] : "), 1);
}

using ScreenshotTest = SceneTest;

TEST_F(ScreenshotTest, PicturesEachObjectAlone) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", dataFolder.c_str(), 1);
    std::filesystem::create_directory(dataFolder / "Desktop");
    auto& tool = Spawn<CameraTakeScreenShot>();
    tool.gameObjects = {SceneObject::Create("Bat"), SceneObject::Create("Pan")};
    tool.SaveAllScreenshot();
    RunSeconds(2.3f);
    // HOME goes back before the checks, since value() throws when Bat.png is missing.
    setenv("HOME", home.c_str(), 1);
    EXPECT_TRUE(Texture::Decode(Files::Read(dataFolder / "Desktop/Bat.png").value()));
    EXPECT_TRUE(Files::Read(dataFolder / "Desktop/Pan.png"));
    EXPECT_FALSE(tool.gameObjects[0]->IsActiveSelf());
}

TEST_F(ScreenshotTest, RendersItsCameraAtAMultipleOfTheScreen) {
    auto& tool = Spawn<CameraTakeScreenShot>();
    tool.cameraMain = Spawn<Camera>();
    tool.UpScale = 2;
    // Twice the screen is 1080 by 1920, so the test screen measures 540 by 960.
    const auto picture = tool.Screenshot();
    EXPECT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(1080, 1920));
}

}  // namespace
}  // namespace kb
