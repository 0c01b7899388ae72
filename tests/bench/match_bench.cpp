// A match of eight on the first arena at 540x960, quality Normal, played by the bot: what a frame of it costs to draw,
// with its shadows, and what its logic costs when nothing is drawn. Counters give the triangles and draw calls of the
// last frame, the longest drawing, and the peak memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "drive/bot.h"
#include "drive/stage.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

using Clock = std::chrono::steady_clock;

// The game, in play, in a data folder of its own that goes with it.
class MatchInPlay {
public:
    MatchInPlay() {
        std::string pattern = std::filesystem::temp_directory_path() / "knockabout-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        folder = pattern;
        Files::WriteSafely(folder / "prefs.json", R"({"GraphicManager": 1})");
        Files::WriteSafely(folder / "remote.json", R"({"totalPlayerMin": 8, "totalPlayerMax": 8})");
        DataFolder::Open(folder);
        Settings::Load();
        Settings::Set("remoteConfigUrl", "file://" + (folder / "remote.json").string());
        Preferences::Load();
        WallClock::Pin(DateTime::From(2030, 6, 1, 12));
        Screen::width = 540;
        Screen::height = 960;
        const auto reaches = [&](GameState state) {
            return stage.WaitUntil(30, [state] { return GameStateManager::CurrentState() == state; });
        };
        if (!reaches(GameState::Idle)) throw std::runtime_error("The game did not reach home");
        stage.Wait(1);
        stage.Press("Play");
        if (!reaches(GameState::Play)) throw std::runtime_error("The match did not start");
        bot.on = true;
        stage.Wait(2);
    }
    ~MatchInPlay() {
        stage.Close();
        std::filesystem::remove_all(folder);
    }

    bool InPlay() const { return GameStateManager::CurrentState() == GameState::Play; }

    FilePath folder;
    Stage stage{{}};
    Bot bot{stage};
};

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Of every thread of the process, the software renderer's among them: on a busy machine it says more than the time
// that passes.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void DrawMatchFrame(benchmark::State& state) {
    MatchInPlay match;
    Graphics::DrawFrame();  // The first also makes the programs and textures.
    double longest = 0, cpu = 0;
    for (auto _ : state) {
        match.stage.RunFrame();
        const double cpuBefore = ProcessCpuMilliseconds();
        const double milliseconds = MillisecondsOf(Graphics::DrawFrame);
        cpu += ProcessCpuMilliseconds() - cpuBefore;
        longest = std::max(longest, milliseconds);
        state.SetIterationTime(milliseconds / 1000);
        if (!match.InPlay()) state.SkipWithError("the match ended");
    }
    state.counters["triangles"] = Graphics::TrianglesDrawn();
    state.counters["drawCalls"] = Graphics::DrawCalls();
    state.counters["longestMs"] = longest;
    state.counters["cpuMsAFrame"] = cpu / static_cast<double>(state.iterations());
    state.counters["peakMiB"] = Device::PeakMemoryMiB();
}
// Twenty seconds of play.
BENCHMARK(DrawMatchFrame)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

void MatchFrameLogic(benchmark::State& state) {
    MatchInPlay match;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuMilliseconds();
        state.SetIterationTime(MillisecondsOf([&] { match.stage.RunFrame(); }) / 1000);
        cpu += ProcessCpuMilliseconds() - cpuBefore;
        if (!match.InPlay()) state.SkipWithError("the match ended");
    }
    state.counters["cpuMsAFrame"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(MatchFrameLogic)->Iterations(1800)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
