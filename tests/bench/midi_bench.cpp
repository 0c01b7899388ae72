#include <benchmark/benchmark.h>

#include "songs/midi/midi_file_reader.h"

namespace kb {
namespace {

// The music of the package openttd-openmsx.
constexpr const char* kCorpus = "/usr/share/games/openttd/baseset/openmsx";

// From bytes in memory to a file with timed notes, and its release.
void ReadRealMidiFiles(benchmark::State& state) {
    std::vector<Bytes> files;
    std::int64_t size = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus, missing)) {
        if (entry.path().extension() == ".mid") size += std::ssize(files.emplace_back(Files::Read(entry).value()));
    }
    if (files.empty()) return state.SkipWithError("Install openttd-openmsx");
    for ([[maybe_unused]] const auto& iteration : state) {
        for (const Bytes& file : files) benchmark::DoNotOptimize(Smf::MidiFileReader::FromBytes(file).Duration);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(ReadRealMidiFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb
