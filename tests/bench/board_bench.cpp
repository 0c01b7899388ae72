#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "sdk/desktop/stored_lists.h"

namespace kb {
namespace {

// What the launch does with "leaderboard.json": read it, and keep the best five of each board, each player once.
// Every row has a name of its own, which is the most work; well under a second.
void OpenABoardOfTwoHundredThousandRows(benchmark::State& state) {
    std::string rows;
    for (int row = 0; row < 200'000; ++row) {
        rows +=
            fmt::format(R"({{"name": "player {}", "score": {}, "date": "2030-06-01"}},)", row, row * 7919 % 200'003);
    }
    rows.pop_back();
    const std::string text = R"({"levels": [)" + rows + "]}";
    for ([[maybe_unused]] const auto& iteration : state) {
        auto boards = StoredLists::ReadBoards(text);
        for (auto& [id, scores] : *boards) StoredLists::Rank(scores, 5);
        benchmark::DoNotOptimize(boards->at("levels").front().score);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(OpenABoardOfTwoHundredThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb
