/*
 * Checks the interface's root manager: scaling by screen shape, screenshots, orientation,
 * resetting, and the links and cards for feedback and sharing. Much of what it does is static, so
 * tests set or read it directly and build an interface only where objects are needed. Results that
 * leave the game are judged by the log or by files in the data folder.
 */
#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "foundation/debug_mode.h"
#include "ui/interface_test.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

using namespace look;
using RootTest = InterfaceTest;

TEST_F(RootTest, TheInterfaceScaleFollowsTheShapeOfTheScreen) {
    // The scale does not fall steadily: it dips to 0.96 at ratio 2 and is back at 1 by 2.17. The
    // comparison is exact.
    for (const auto& [ratio, scale] :
         {std::pair{1.0f, 1.22f}, {4 / 3.0f, 1.12f}, {16 / 9.0f, 1}, {2, 0.96f}, {2.17f, 1}}) {
        UIManager::screenRatio = ratio;
        EXPECT_EQ(UIManager::scaleRatio(), scale) << ratio;
    }
    // Escaping works on UTF-8 bytes, so é gives two escapes, and a space becomes %20 rather than a
    // plus.
    EXPECT_EQ(UIManager::escapeURL("a b&c=é+\n"), "a%20b%26c%3d%c3%a9%2b%0a");
}

TEST_F(RootTest, AScreenshotIsSavedLoadedAndDeleted) {
    Build([](const Interface& ui) { Backdrop(ui.screens); });
    bool saved = false;
    UIManager::TakeScreenShot(0.1f, true, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(RunUntil([&] { return saved; }));
    SpritePtr loaded;
    UIManager::GetScreenShot([&](SpritePtr sprite) { loaded = sprite; });
    // Loading finishes on another thread, so this waits for threads and not merely for frames.
    ASSERT_TRUE(AwaitThreads([&] { return loaded != nullptr; }));
    EXPECT_EQ(loaded->texture->At(9, 9), UIManager::screenshotTexture()->At(9, 9));

    UIManager::DelScreenShot();
    RunFrames();
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "knockabout.png"));
    EXPECT_EQ(UIManager::SpriteScreenshotInGame(), nullptr);
}

TEST_F(RootTest, TheRootsRoutineCanBeStoppedAndItsContainerAndPictureReplaced) {
    Handle<RectTransform> popups;
    Build([&](const Interface& ui) { popups = ui.popups; });
    // The routine waits ten seconds and no frame runs here, so only the stop can end it.
    const RoutineHandle wait = UIManager::DoStartCoroutine([]() -> Routine { co_await Seconds(10); }());
    EXPECT_TRUE(wait.IsRunning());
    UIManager::DoStopCoroutine(wait);
    EXPECT_FALSE(wait.IsRunning());

    const auto picture = Texture::Create(1, 1, {Pixel{}});
    UIManager::SetUIContainer(popups);
    UIManager::SetScreenshotTexture(picture);
    EXPECT_EQ(UIManager::UIContainer(), popups);
    EXPECT_EQ(UIManager::screenshotTexture(), picture);
}

TEST_F(RootTest, AWideWindowNeedsTheLandscapeToggleAndIsMeasuredOnce) {
    Handle<Transform> scaled;
    int changes = 0;
    Build([&](const Interface& ui) {
        UIToggle& wide = SwitchRow(ui.screens, "Wide", {}, "Wide", false);
        wide.OnChangedAction(&wide, [&wide](bool) { UIManager::instance->SupportLandScape(wide); });
        ui.manager.scaleRatioTransform = {scaled = wide.transform};
    });
    EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
    Press("Wide");
    EXPECT_EQ(Screen::orientation, ScreenOrientation::AutoRotation);

    UIManager::instance->OnSizeChanged.Subscribe(scene.get(), [&] { ++changes; });
    // Swapping the sides turns the window. The size is shared static state, so it is swapped back
    // at the end for the tests that follow.
    std::swap(Screen::width, Screen::height);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Support LandScape: AutoRotation"));
    // Half a second covers many frames with the new size, yet the change is announced once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(UIManager::currentOrientation, UIManager::Orientation::Landscape);
    EXPECT_EQ(scaled->LocalScale(), Vec3(1.22f));
    std::swap(Screen::width, Screen::height);
}

TEST_F(RootTest, ResettingHidesEveryScreenAndPopup) {
    std::vector<Handle<UIAnimation>> panels;
    Build([&](const Interface& ui) { panels = {ScreenPanel(ui.screens, "A").anim, PopupPanel(ui.popups, "B").anim}; });
    for (const auto& panel : panels) panel->Show();
    RunSeconds(0.5f);
    bool done = false;
    UIManager::ResetAllUIAnimaion([&] { done = true; });
    // The action has run before a frame passes, while the panels themselves still need time to go.
    EXPECT_TRUE(done);
    RunSeconds(0.5f);
    for (const auto& panel : panels) EXPECT_FALSE(panel->object.IsActiveSelf());
}

TEST_F(RootTest, FeedbackIsAMailLinkThatItsDataCannotExtend) {
    Build([](const Interface& ui) { ui.manager.email = "help@example.org"; });
    // The ampersand and equals sign arrive as %26 and %3d, so the words stay in the body and add
    // no field to the link.
    UIManager::Feedback("&bcc=x");
    EXPECT_EQ(Logged("mailto:help@example.org?subject=Feedback%20from%20Knockabout&body=Please%20enter"), 1);
    EXPECT_EQ(Logged("%0a%26bcc%3dx!!!%20Please"), 1);
    UIManager::instance->emailCC = "copy@example.org";
    UIManager::Feedback();
    EXPECT_EQ(Logged("mailto:help@example.org?cc=copy@example.org&subject="), 1);

    // A file address is not opened but logged.
    UIManager::OpenUrl("file:///etc/passwd");
    EXPECT_EQ(Logged("Unable to open URL: "), 1);
}

TEST_F(RootTest, SharingCapturesAPictureOnlyWhenThereIsNone) {
    Build([](const Interface& ui) {
        ui.manager.takeScreenshot = IconButton(ui.screens, "Snap", kBlue, "photo_camera").button;
    });
    // The half seconds let the card come in before "Cancel" is pressed and leave before the next
    // step.
    const auto expectCard = [&](const char* title) {
        EXPECT_TRUE(RunUntil([&] { return Shows(title); }, 2)) << title;
        RunSeconds(0.5f);
        Press("Cancel");
        RunSeconds(0.5f);
    };
    UIManager::ShareScreenshotInGame("Look");
    expectCard("Screenshot");
    UIManager::DelScreenShot();
    // The snap button exists but is out of reach until debug mode is raised.
    EXPECT_TRUE(Inspect::Controls().empty());
    DebugMode::OnDebugModeChanged.Raise(true);
    RunFrames();
    Press("Snap");
    expectCard("Share your high score");

    UIManager::Share("Words", "", "Hello");
    EXPECT_EQ(Files::ReadText(dataFolder / "shared.txt"), "Share\n\nHello\n");
    // This setting makes the share service fail, so that the error path logs what was to be
    // shared.
    Settings::Set("failServices", "share");
    UIManager::Share("Words", "", "Hello");
    EXPECT_EQ(Logged("[Share] Exception: Share\nHello\n"), 1);
}

}  // namespace
}  // namespace kb
