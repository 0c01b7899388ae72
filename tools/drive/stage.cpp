/*
 * Runs the game in frames of a fixed length, feeds it touches, keys and text, and keeps figures of
 * how long frames take. TheGame starts the game on first use, and from then on waits and input
 * advance it through RunFrame. Input is posted first, and then a frame is run for the game to take
 * it up. Timings go into spreads, which count samples in bins instead of storing them, so long
 * runs need no more memory.
 */
#include "drive/stage.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/render/graphics.h"

namespace kb {
namespace {

constexpr int kScriptFinger = 0;
constexpr double kLongestWaitForControl = 10;

float Timed(Stage::Spread& milliseconds, const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - start;
    milliseconds.Add(took.count());
    return took.count();
}

}  // namespace

void Stage::Spread::Add(float milliseconds) {
    // Bins grow by the factor kStep: with kLowest 1 and a step of 2, say, 5 ms would fall in bin
    // 2, from 4 to 8. The max keeps zero out of the logarithm.
    const double bin = std::floor(std::log(std::max<double>(milliseconds, kLowest) / kLowest) / std::log(kStep));
    ++bins[static_cast<std::size_t>(std::clamp<double>(bin, 0, kBins - 1))];
    ++count;
    longest = std::max(longest, milliseconds);
}

float Stage::Spread::At(double share) const {
    if (count == 0) return 0;
    // As in the list in order, whose sample (count - 1) × share it is.
    const auto wanted = static_cast<std::int64_t>(static_cast<double>(count - 1) * std::clamp(share, 0.0, 1.0));
    // For 100 samples, a share of 0.99 gives 98.01 and so index 98, which goes to the bins, while
    // a share of 1 gives 99 and the exact maximum.
    if (wanted == count - 1) return longest;
    std::int64_t passed = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        passed += bins[bin];
        // The sample lies in the first bin whose running total exceeds its index, counted from 0.
        // The bin's middle stands for it, but never more than the longest sample.
        if (passed > wanted) return std::min(static_cast<float>(kLowest * std::pow(kStep, bin + 0.5)), longest);
    }
    return longest;
}

Stage::Stage(Setup setup) : setup(setup) {}

void Stage::ResetTimings() { timings = {}; }

Game& Stage::TheGame() {
    if (game) return *game;
    game = std::make_unique<Game>(setup.seed);
    // As in a window, the first frame takes no time. Until it has run, every panel is still up.
    game->RunFrame(0);
    return *game;
}

void Stage::RunFrame() {
    const float seconds = 1.0f / static_cast<float>(setup.framesPerSecond);
    ++frames;
    // A paused or finished game gets no frame, only a moving clock, so these frames stay out of
    // the timings. TheGame comes first because it fills the pointer used after it.
    if (TheGame().IsPaused() || game->IsQuitRequested()) return WallClock::Advance(TimeSpan::FromSeconds(seconds));
    BeforeEachFrame.Raise();
    ++timings.frames;
    float frameMs = Timed(timings.logicMs, [&] { game->RunFrame(seconds); });
    if (setup.drawEvery > 0 && frames % setup.drawEvery == 0) {
        const float drawMs = Timed(timings.drawMs, Graphics::DrawFrame);
        // Drawing counts toward the frame only if each one is drawn. Otherwise the spread would
        // mix frames with and without it.
        if (setup.drawEvery == 1) frameMs += drawMs;
    }
    timings.frameMs.Add(frameMs);
}

void Stage::Wait(double seconds) {
    for (auto left = std::llround(seconds * setup.framesPerSecond); left > 0; --left) RunFrame();
}

bool Stage::WaitUntil(double seconds, const std::function<bool()>& condition) {
    TheGame();
    for (const double deadline = Now() + seconds; !condition(); RunFrame()) {
        if (Now() >= deadline) return false;
    }
    return true;
}

void Stage::Tap(Vec2 position) { Drag(position, position, 0.05); }

void Stage::Drag(Vec2 from, Vec2 to, double seconds) {
    TheGame();
    Input::Get().PostFingerDown(kScriptFinger, from);
    RunFrame();
    const auto steps = std::max(std::llround(seconds * setup.framesPerSecond), 1LL);
    for (long long step = 1; step <= steps; ++step) {
        Input::Get().PostFingerMove(kScriptFinger,
                                    Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrame();
    }
    Input::Get().PostFingerUp(kScriptFinger, to);
    RunFrame();
}

void Stage::PressKey(Key key) {
    TheGame();
    Input::Get().PostKey(key);
    RunFrame();
}

void Stage::Type(const std::string& text) {
    TheGame();
    Input::Get().PostText(text);
    RunFrame();
}

void Stage::Press(const std::string& controlName) {
    // The condition itself does the work: TryPress runs a frame and taps as soon as the control is
    // still.
    if (WaitUntil(kLongestWaitForControl, [&] { return TryPress(controlName); })) return;
    throw std::runtime_error(fmt::format("the control {} is not there, or is covered or disabled", controlName));
}

// A player waits for a button that is still sliding in; a finger put on it now might lift beside it.
bool Stage::TryPress(const std::string& controlName) {
    constexpr float kStill = 0.02f;  // Of the control's size, in a frame.
    const auto before = FindControl(controlName);
    if (!before) return false;
    RunFrame();
    const auto now = FindControl(controlName);
    if (!now || now->control != before->control) return false;
    const Vec2 middle = now->screenRect.Center();
    // For a control of 300 by 400 pixels the diagonal is 500, so a move of more than 10 pixels in
    // a frame puts the tap off.
    if (glm::distance(middle, before->screenRect.Center()) > kStill * glm::length(now->screenRect.Size())) return false;
    Tap(middle);
    return true;
}

std::optional<Inspect::VisibleControl> Stage::FindControl(const std::string& name) {
    std::optional<Inspect::VisibleControl> topmost;
    for (const Inspect::VisibleControl& control : Inspect::Controls()) {
        // Of several that match, the last in the list is kept.
        if (control.name == name && control.reachable && control.interactable) topmost = control;
    }
    return topmost;
}

bool Stage::IsTextVisible(std::string_view piece) {
    const auto texts = Inspect::Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& shown) { return Contains(shown.text, piece); });
}

}  // namespace kb
