/*
 * Runs the whole game in a window on a virtual display and drives it with pointer and key events,
 * from the splash to a paused fight. PlayUntil moves the game on: it polls events, runs a frame
 * and presents until a condition holds, so input sent through the display takes effect only while
 * it runs.
 */
#include "app/game.h"
#include "drive/stage.h"
#include "engine/anim/animator.h"
#include "engine/core/date_time.h"
#include "engine/platform/window.h"
#include "fighters/character_control.h"
#include "match/game_core_manager.h"
#include "support/scene_test.h"
#include "support/virtual_display.h"

namespace kb {
namespace {

// The game in a window of a real X server, played with its mouse and keyboard.
class RealWindow : public SceneTest {
protected:
    static constexpr int kWidth = 270, kHeight = 480;

    RealWindow() {
        scene.reset();
        window.emplace("Knockabout", kWidth, kHeight);
        game.emplace(1);
    }

    // Frames are of one length, so that a busy machine plays the same game.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 10) {
        // Time is counted in game frames, not by the clock: 10 seconds are about 300 frames. The
        // condition is asked after a frame, so at least one frame passes even if it already holds.
        for (; seconds > 0; seconds -= kSlowFrame) {
            window->PollEvents();
            game->RunFrame(kSlowFrame);
            window->Present();
            if (condition()) return true;
        }
        return false;
    }
    bool Reaches(GameState state) {
        return PlayUntil([state] { return GameStateManager::CurrentState() == state; });
    }
    bool ComesToShow(std::string_view text) {
        return PlayUntil([text] { return Stage::IsTextVisible(text); });
    }

    const VirtualDisplay display;

private:
    static constexpr float kSlowFrame = 1.0f / 30;

    // Members are destroyed in reverse order of declaration: the game goes before its window, and
    // the window before the display.
    std::optional<Window> window;
    std::optional<Game> game;
};

TEST_F(RealWindow, ANewPlayerGoesFromTheSplashIntoAFightAndPausesIt) {
    ASSERT_TRUE(ComesToShow("Last one standing"));
    ASSERT_TRUE(Reaches(GameState::Idle));
    const Handle<CharacterControl> player = GameCoreManager::MainPlayer();
    ASSERT_TRUE(player);

    ASSERT_TRUE(PlayUntil([] { return Stage::FindControl("Play").has_value(); }));
    display.Do("windowfocus --sync " + display.PointAt(Stage::FindControl("Play").value().screenRect.Center()) +
               "click 1");
    for (const char* text : {"[TIP]", "Processing", "KEEP ALIVE", "READY?", "FIGHT!"})
        ASSERT_TRUE(ComesToShow(text)) << text;
    ASSERT_TRUE(Reaches(GameState::Play));

    // No rival is in reach yet, so this blow is the player's own.
    const Vec2 middle{kWidth / 2, kHeight / 2};
    display.Do(display.PointAt(middle) + "click 1");
    const Animator& body = *player->SkinnedMeshAnimator;
    // At this frame length 0.3 seconds are about nine frames, so the blow must follow the click
    // promptly.
    EXPECT_TRUE(PlayUntil([&] { return body.IsIn("Jab") || body.IsIn("Cross"); }, 0.3f));

    for (const float side : {1.0f, -1.0f}) {
        display.Do(display.PointAt(middle) + "mousedown 1");
        // A frame has to see the finger down at the middle before the pointer moves, so that the
        // drag starts there.
        PlayUntil([] { return !Input::Get().Fingers().empty(); });
        const float start = player->transform.Position().x;
        display.Do(display.PointAt(middle + Vec2(side * 80, 0)));
        // Multiplying by side lets one comparison serve both directions: a move from 2 to 1.2 with
        // side -1 gives 0.8, which passes.
        EXPECT_TRUE(PlayUntil([&] { return (player->transform.Position().x - start) * side > 0.7f; }, 3)) << side;
        display.Do("mouseup 1");
    }

    display.Do("key Escape");
    EXPECT_TRUE(Reaches(GameState::Pause));
}

}  // namespace
}  // namespace kb
