#include "songs/content/content_note_generator.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "songs/content/binary_content_file.h"

namespace kb::Kestrune {
namespace {

constexpr std::uint64_t kLongestShortNote = 86;  // Ticks.

float SecondsPerTick(BinaryContentFile& file) {
    const auto tempos = file.getAllMidiEventsofType(MidiChannelEvent::None, MidiMetaEvent::Tempo, false);
    if (!tempos.empty()) {
        file.SetMicroSecondsPerQuarterNote(static_cast<std::uint32_t>(std::get<int>(tempos.front()->Parameters[0])));
    }
    return static_cast<float>(file.MPQN) / 1e6f / static_cast<float>(file.MidiHeader().deltaTicksPerQuarterNote);
}

ContentNotes PairNotes(BinaryContentFile file, int difficulty) {
    if (file.tracks.empty()) return {};
    const float secondsPerTick = SecondsPerTick(file);
    const BinaryContentTrack* combined = file.CombinedTrack();

    ContentNotes notes;
    std::array<std::vector<std::uint64_t>, 256> openSince;  // For each note number, on any channel.
    for (const auto& event : (combined ? *combined : file.tracks.front()).midiEvents) {
        const int key = event->parameter1;
        std::vector<std::uint64_t>& open = openSince[event->parameter1];
        if (event->midiChannelEvent == MidiChannelEvent::Note_On) open.push_back(event->deltaTimeFromStart);
        if (event->midiChannelEvent != MidiChannelEvent::Note_Off) continue;

        if (open.empty()) {
            throw std::runtime_error(
                fmt::format("Note {} ends at tick {} without a start", key, event->deltaTimeFromStart));
        }
        const std::uint64_t start = open.back();
        open.pop_back();
        if (ContentNoteGenerator::GetSuitableDifficulty(key) != difficulty) continue;

        const std::uint64_t ticks = event->deltaTimeFromStart - start;
        const bool isLong = ticks > kLongestShortNote;
        notes.push_back({.timeAppear = secondsPerTick * static_cast<float>(start),
                         .nodeID = key,
                         .duration = isLong ? secondsPerTick * static_cast<float>(ticks) : 0,
                         .stringIndex = key % 12,
                         .noteOrder = static_cast<int>(notes.size()),
                         .type = isLong ? NoteDataType::Multi : NoteDataType::Single});
    }
    return notes;
}

}  // namespace

void ContentNoteGenerator::GenerateNotes(std::span<const std::uint8_t> source, int difficulty,
                                         const std::function<void(float, const ContentNotes&)>& OnProgress,
                                         const NotesStep& OnComplete, const ErrorStep& OnError) {
    if (source.empty()) {
        Log::Warning("Trying to parse note data from empty MIDI content, stopping progress...");
        if (OnError) OnError("MIDI file is empty");
        return;
    }
    const ContentNotes notes = PairNotes(BinaryContentFile(source), difficulty);
    if (OnProgress) OnProgress(1, notes);
    if (OnComplete) OnComplete(notes);
}

int ContentNoteGenerator::GetSuitableDifficulty(int note) {
    const auto key = static_cast<std::uint8_t>(note);
    for (std::size_t band = 0; band < lowestNotes.size(); ++band) {
        if (lowestNotes[band] <= key && key <= highestNotes[band]) return static_cast<int>(band);
    }
    return static_cast<int>(Difficulty::Easy);
}

}  // namespace kb::Kestrune
