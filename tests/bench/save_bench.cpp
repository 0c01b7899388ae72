// The frames of a match from its fifth second to five seconds into its result, on a disk whose every flush takes as
// many milliseconds as the first argument, drawn when the second is 1: the saves at the end of the match must not show
// in them. A match before it warms the caches.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "drive/script.h"
#include "engine/core/date_time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace kb {
namespace {

void MatchEndOnASlowDisk(benchmark::State& state) {
    std::string pattern = std::filesystem::temp_directory_path() / "knockabout-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return state.SkipWithError("no temporary folder");
    DataFolder::Open(pattern);
    Settings::Load();
    Preferences::Load();
    WallClock::Pin(DateTime::From(2030, 6, 1, 12));
    const std::chrono::milliseconds flush(state.range(0));
    std::atomic<int> flushes = 0, flushesOnTheMainThread = 0;
    const auto mainThread = std::this_thread::get_id();
    Files::InjectFailures([&](Files::WriteStep step, const FilePath&) {
        if (step == Files::WriteStep::Flush) {
            if (std::this_thread::get_id() == mainThread) ++flushesOnTheMainThread;
            ++flushes;
            std::this_thread::sleep_for(flush);
        }
        return false;
    });
    double longest = 0;
    for ([[maybe_unused]] const auto& iteration : state) {
        std::string stats;
        Script script({1, 60, static_cast<int>(state.range(1))}, [&](const std::string& line) {
            if (line.find("frameMs") != std::string::npos) stats = line;
        });
        std::istringstream lines(
            "matches 1\nbot on\npress Play\nwait-state Play 30\nwait 5\nstats\n"
            "wait-state Complete,GameOver 180\nwait 5\nstats\n");
        script.Run(lines);
        longest = std::max(longest, nlohmann::json::parse(stats)["frameMs"]["max"].get<double>());
    }
    Files::WaitForWrites();
    Files::InjectFailures({});
    std::filesystem::remove_all(pattern);
    state.counters["longestFrameMs"] = longest;
    state.counters["flushes"] = flushes.load();
    state.counters["flushesOnTheMainThread"] = flushesOnTheMainThread.load();
}
BENCHMARK(MatchEndOnASlowDisk)
    ->Args({0, 0})
    ->Args({300, 0})
    ->Args({0, 1})
    ->Args({300, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace kb
