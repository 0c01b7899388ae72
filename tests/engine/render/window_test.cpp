/*
 * Opens real windows on a virtual display and drives them with xdotool, then checks what reaches
 * Input and Screen. Do sends actions from outside the process, and Await pumps the window until
 * their effects show, so an action is followed by an Await before its result is read. The
 * remaining tests cover a missing display and the sound output with and without a working driver.
 */
#include "engine/platform/window.h"

#include <cstdlib>

#include "engine/platform/input.h"
#include "engine/platform/sound_output.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/sound/mixer.h"
#include "support/scene_test.h"
#include "support/virtual_display.h"

namespace kb {
namespace {

class WindowTest : public SceneTest {
protected:
    WindowTest() {
        // Keeps the tests off the desktop they are started from; a test that wants a display makes
        // its own VirtualDisplay.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    }
    ~WindowTest() override {
        // Screen's values are static and outlive the fixture, so a resize or rotation would leak
        // into later tests.
        Screen::width = 540;
        Screen::height = 960;
        Screen::orientation = ScreenOrientation::AutoRotation;
    }

    // Finds the window by its title, so it must be called "Probe"; %1 in the actions stands for
    // that window. A failed assertion leaves this function but not the calling test.
    static void Do(const std::string& actions) {
        ASSERT_EQ(std::system(("xdotool search --name Probe " + actions).c_str()), 0);
    }
    // Events are polled and a frame presented before each look at the condition, as nothing else
    // pumps the window while the test waits.
    bool Await(Window& window, const std::function<bool()>& condition) {
        return AwaitThreads([&] {
            window.PollEvents();
            window.Present();
            return condition();
        });
    }
};

TEST_F(WindowTest, WithNoDisplayItSaysSoInOneLineAndOffscreenDrawingStillWorks) {
    try {
        const Window window("Probe");
        FAIL() << "A window opened";
    } catch (const std::runtime_error& failure) {
        EXPECT_TRUE(std::string_view(failure.what()).starts_with("no display")) << failure.what();
        EXPECT_EQ(std::string_view(failure.what()).find('\n'), std::string_view::npos);
    }
    // Drawing offscreen must not depend on the window that failed to open.
    EXPECT_EQ(Graphics::CaptureScreen()->At(0, 0), Pixel::From(kBlack));
}

TEST_F(WindowTest, ARealMouseAndKeyboardReachTheInputAndTheScreenFollowsTheWindow) {
    const VirtualDisplay display;
    Window window("Probe", 200, 300);
    window.SetIcon(*Texture::Create(16, 16, kWhite));
    const Camera& owner = Spawn<Camera>();
    EXPECT_EQ(Screen::Size(), Vec2(200, 300));

    Input& input = Input::Get();
    std::vector<Finger> lifted;
    std::vector<Key> keys;
    std::string typed;
    Vec2 scrolled;
    input.OnFingerUp.Subscribe(&owner, [&](Finger finger) { lifted.push_back(finger); });
    input.OnKey.Subscribe(&owner, [&](Key key) { keys.push_back(key); });
    input.OnText.Subscribe(&owner, [&](std::string text) { typed += text; });
    input.OnWheel.Subscribe(&owner, [&](Vec2, Vec2 notches) { scrolled += notches; });

    Do("windowfocus --sync mousemove --window %1 20 50 click 3 mousedown 1 mousemove --window %1 120 250 mouseup 1");
    ASSERT_TRUE(Await(window, [&] { return !lifted.empty(); }));
    // X counts y downwards and the input upwards: 50 from the top of a 300 high window is 250. The
    // right click before the drag must not lift a finger, or it would come first here and end
    // where it began.
    EXPECT_LT(glm::distance(lifted[0].startPosition, Vec2(20, 250)), 1);
    EXPECT_LT(glm::distance(lifted[0].position, Vec2(120, 50)), 1);

    Do("click 4 key a Escape");
    // The wheel click was sent before the keys, so it has arrived once both keys have.
    ASSERT_TRUE(Await(window, [&] { return keys.size() == 2; }));
    EXPECT_EQ(keys.back(), Key::Escape);
    EXPECT_EQ(typed, "a");
    EXPECT_EQ(scrolled, Vec2(0, 1));

    Do("windowsize 240 400");
    EXPECT_TRUE(Await(window, [] { return Screen::Size() == Vec2(240, 400); }));
    Screen::orientation = ScreenOrientation::Landscape;
    // Landscape swaps the sides of the 240 x 400 window.
    EXPECT_TRUE(Await(window, [] { return Screen::Size() == Vec2(400, 240); }));

    std::vector<bool> pauses;
    window.OnMinimised.Subscribe(&owner, [&](bool minimised) { pauses.push_back(minimised); });
    Do("mousemove --window %1 30 30 mousedown 1");
    // The press must have landed before the window is unmapped, or there would be no finger to
    // cancel.
    ASSERT_TRUE(Await(window, [&] { return !input.Fingers().empty(); }));
    Do("windowunmap");
    // One from the drag and one now: neither the right click nor the wheel added any.
    ASSERT_TRUE(Await(window, [&] { return lifted.size() == 2; }));
    EXPECT_TRUE(lifted[1].cancelled);
    Do("windowmap");
    EXPECT_TRUE(Await(window, [&] { return pauses == std::vector{true, false}; }));
}

TEST_F(WindowTest, TheSoundOutputSlowsAMixThatRunsAheadAndIsHarmlessWithoutACard) {
    // Set before the output is constructed, since SDL reads the variable when it starts its audio.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(SoundOutput().HasCard());

    // SDL's dummy driver takes sound and discards it, so no hardware is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SoundOutput output;
    ASSERT_TRUE(output.HasCard());
    // Together with the next check this brackets the slowing: more than 0.5 but at most 3 percent.
    EXPECT_TRUE(RunUntil([] { return Mixer::Get().tempoTrim < 0.995f; }, 60));
    EXPECT_GE(Mixer::Get().tempoTrim, 0.97f);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace kb
