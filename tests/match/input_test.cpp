/*
 * Posts raw finger events and checks the speed, direction and taps that InputManager makes of
 * them, and how a unit follows. Drag leaves finger 0 down, so a test lifts it before dragging
 * again; both helpers run frames before the results are read.
 */
#include "engine/platform/input.h"
#include "engine/anim/animator.h"
#include "engine/platform/screen.h"
#include "fighters/ai/unit_controller.h"
#include "match/input_manager.h"
#include "match/match_fixture.h"

namespace kb {
namespace {

class PadTest : public MatchTest {
protected:
    void Drag(Vec2 by) {
        Input::Get().PostFingerDown(0, Screen::Size() / 2.0f);
        Input::Get().PostFingerMove(0, Screen::Size() / 2.0f + by);
        RunFrames(2);
    }

    void Lift(Vec2 at = {}) {
        Input::Get().PostFingerUp(0, at);
        RunFrames();
    }
};

TEST_F(PadTest, ADragSteersWithinTheRadiusUntilAPause) {
    StartMatch();
    // A move of 2 is too short to steer, while the 300 below gives full speed.
    Drag({2, 0});
    EXPECT_EQ(InputManager::Speed(), 0);
    Lift();

    Drag({0, 300});
    EXPECT_EQ(InputManager::Speed(), 1);
    // Up on the screen is forward in the world, and 300 of travel is held to a length of 1.5.
    EXPECT_LT(glm::distance(InputManager::Director(), Vec3(0, 0, 1.5f)), 0.001f);
    GameStateManager::Pause();
    RunFrames();
    EXPECT_EQ(InputManager::Speed(), 0);
}

TEST_F(PadTest, AStandAloneUnitFollowsTheDrag) {
    StartMatch();
    auto& unit = Spawn<UnitController>([](UnitController& it) { it.animator = it.object.Add<Animator>(); });
    Drag({300, 0});
    const Vec3 from = unit.transform.Position();
    RunSeconds(1);
    EXPECT_LT(glm::distance(unit.transform.Position() - from, kRight * 3.0f), 0.1f);
    EXPECT_LT(Angle(unit.transform.Forward(), kRight), 1);
    Lift();
    RunSeconds(1);
    EXPECT_NEAR(unit.animator->GetFloat("Speed"), 0, 0.01f);
}

TEST_F(PadTest, TheCornerAndControlsKeepTheirTouches) {
    StartMatch();
    int taps = 0;
    InputManager::OnTapHandle.Subscribe(scene.get(), [&] { ++taps; });
    const auto tap = [&](Vec2 at) {
        Input::Get().PostFingerDown(0, at);
        Lift(at);
    };
    // At (79, 79) the corner keeps the touch; one coordinate at 80 is enough to make it a tap.
    tap({79, 79});
    EXPECT_EQ(taps, 0);
    tap({79, 80});
    EXPECT_EQ(taps, 1);

    // The interface now claims each point, so the count stays at the earlier 1.
    Input::Get().interfaceHitTest = [](Vec2) { return true; };
    tap({300, 300});
    Drag({200, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(InputManager::Speed(), 0);
}

}  // namespace
}  // namespace kb
