#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/canvas/inspect.h"
#include "engine/platform/input.h"

namespace kb {

// The real game with no window, and a pair of hands: it runs frames of one length, and touches the screen through the
// same door as the mouse. Whatever cannot be done throws std::runtime_error.
class Stage {
public:
    struct Setup {
        std::uint64_t seed = 1;
        int framesPerSecond = 60;
        int drawEvery = 0;  // Frames; 0 for never.
    };
    struct Timings {
        std::int64_t frames = 0;
        std::vector<float> logicMs, drawMs;
    };

    explicit Stage(Setup setup);

    // Built on first use, so that a script can set the clock before the launch.
    Game& TheGame();
    // Quits, if the game was started.
    void Close() { game.reset(); }

    Event<> BeforeEachFrame;
    void RunFrame();
    void Wait(double seconds);
    // False when `seconds` pass first.
    bool WaitUntil(double seconds, const std::function<bool()>& condition);
    // Seconds of frames so far.
    double Now() const { return static_cast<double>(frames) / setup.framesPerSecond; }
    // Since the last reset. The lists keep their room, which is taken whole at the start, so that measuring adds
    // nothing to the memory that it measures.
    const Timings& TimingsSoFar() const { return timings; }
    void ResetTimings();

    // Positions are screen pixels.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void PressKey(Key key);
    void Type(const std::string& text);
    // Waits for the control to be there, uncovered and at rest.
    void Press(const std::string& controlName);
    bool TryPress(const std::string& controlName);

    // The topmost control of that name that a touch would press now.
    static std::optional<Inspect::VisibleControl> FindControl(const std::string& name);
    static bool IsTextVisible(std::string_view piece);

private:
    Setup setup;
    std::unique_ptr<Game> game;
    std::int64_t frames = 0;
    Timings timings;
};

}  // namespace kb
