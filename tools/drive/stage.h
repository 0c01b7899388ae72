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
    // Times in a room that never grows, so that a long soak measures the game's memory and not this one's: bins a
    // thousandth apart on a log scale, from a microsecond to 100 seconds.
    class Spread {
    public:
        void Add(float milliseconds);
        std::int64_t Count() const { return count; }
        // The time at this share of the way through them in order, from 0 to 1; 0 when there are none.
        float At(double share) const;

    private:
        static constexpr double kLowest = 1e-3, kStep = 1.001;
        static constexpr int kBins = 18'500;
        std::vector<std::uint32_t> bins = std::vector<std::uint32_t>(kBins);
        std::int64_t count = 0;
        float longest = 0;
    };
    struct Timings {
        std::int64_t frames = 0;
        // A frame's time is its logic and, when every frame is drawn, its drawing.
        Spread logicMs, drawMs, frameMs;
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
    // Since the last reset.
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
