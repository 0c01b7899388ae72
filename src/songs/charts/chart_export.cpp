// Charts as Standard MIDI Files.

#include <cmath>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/files/file_extend.h"
#include "songs/charts/midi_utils.h"
#include "songs/midi/midi_file_writer.h"
#include "songs/midi/stream_extensions.h"

namespace kb {
namespace {

// Holds no notes: in a multi-track MIDI file the first track carries the tempo map for the tracks
// that play beside it.
Smf::MidiTrack TempoTrack(std::uint32_t microsPerQn) {
    return {{Smf::TempoEvent(0, microsPerQn), Smf::TimeSignature(0, 0, 0, 1, 1), Smf::EndOfTrackEvent(0)},
            1,
            "Created_by_Vokari"};
}

}  // namespace

// MIDI stores the gap since the previous event, not a time. With 500,000 microseconds and 480
// ticks to the quarter note, notes at 1 s and 1.5 s fall on ticks 960 and 1440, and are written
// with gaps of 960 and 480.
Smf::MidiTrack MidiUtils::ConvertToMidiTrack(const Chart& data, std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    Smf::MidiTrack track{{}, 1, "Track_of_Vokari"};
    double previousTick = 0;
    for (const auto& note : data) {
        // Rounding each note's own tick, rather than each gap, keeps the errors from adding up.
        const double tick = std::round(note->atTime * 1e6 / microsPerQn * ticksPerQn);
        const double gap = tick - std::exchange(previousTick, tick);
        // Written as a negation so that a NaN time is refused too. A gap of 0 is allowed, which
        // lets notes sound together.
        if (!(gap >= 0 && gap <= Smf::StreamExtensions::kLargestMultiByte)) {
            throw std::invalid_argument(fmt::format("The note at {} s is out of order or too far on", note->atTime));
        }
        // Checked before the cast below, which would otherwise quietly cut a larger number down to
        // a byte.
        if (note->noteKey < 0 || note->noteKey > 127) {
            throw std::invalid_argument(fmt::format("{} is not a MIDI key", note->noteKey));
        }
        // Only NoteOn events are written, so a note's duration does not reach the file.
        track.Messages.emplace_back(
            Smf::NoteOnEvent(static_cast<Smf::Ticks>(gap), 0, static_cast<Smf::Byte>(note->noteKey), 1));
    }
    track.Messages.emplace_back(Smf::EndOfTrackEvent(0));
    return track;
}

void MidiUtils::ConvertToFileMidi(const Chart& data, const std::string& fileName, const ExportResult& result,
                                  std::uint16_t ticksPerQn, std::uint32_t microsPerQn) {
    const std::string path = FileExtend::FileNameToPath(fileName);
    const auto report = [&](FileStatus status) {
        const bool written = status == FileStatus::Success;
        Log::Info(fmt::format("Create file {} success {}\n{}", fileName, ToText(written), path));
        result(written ? path : "", status);
    };
    bool writerFailed = false;
    try {
        // Thrown inside the `try`, so that a bad name is reported to the caller like the other
        // failures.
        if (!Files::IsPlainName(fileName)) throw std::invalid_argument("'" + fileName + "' is not a plain file name");
        const Smf::MidiFile file(
            Smf::MidiFormat::MultiTrack,
            std::vector{TempoTrack(microsPerQn), ConvertToMidiTrack(data, ticksPerQn, microsPerQn)}, ticksPerQn);
        // The file is built in memory first; a failure while encoding leaves the disk untouched.
        std::ostringstream content;
        Smf::MidiFileWriter::WriteSMF(file, content, [&](bool isDone) { writerFailed = !isDone; });
        Files::WriteSafely(path, content.view());
    } catch (const std::exception& failure) {
        if (!writerFailed) Log::Error(failure.what());
        report(writerFailed ? FileStatus::Fail : FileStatus::Exception);
        // The caller hears of a failure twice, through `result` and through this exception.
        throw;
    }
    // Stands outside the `try`, so a callback that throws is not called again with a failure.
    report(FileStatus::Success);
}

// One beat lasts 60 / bpm seconds: at 120 bpm and 480 ticks to the beat, 960 ticks are 0.5 * 2 = 1
// s.
float MidiUtils::TicksToSeconds(float ticks, float bpm, float ticksPerQn, int /*grid*/) {
    return 60 / bpm * (ticks / ticksPerQn);
}

}  // namespace kb
