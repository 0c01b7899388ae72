#pragma once

#include "songs/midi/block_allocator.h"
#include "songs/midi/midi_messages.h"

namespace kb::Smf {

enum class MidiFormat : std::uint16_t { Single, MultiTrack };

// The tracks of a file that was read share one block. With a block each, the heap shrinks and grows again for every
// file, which takes five times as long as the reading.
using MessageList = std::vector<MidiMessage, BlockAllocator<MidiMessage>>;

struct MidiTrack {
    static constexpr int Grid = 16;

    MessageList Messages;
    std::int64_t TotalTicks = 0;
    std::string Name;
    float Bpm = 0;  // Only the track with the most NoteOn events has one: the file's last tempo.
};

// A place where the tempo or the time signature changes.
struct TimeSigTempoEvent {
    double Time = 0;  // Seconds.
    double BPM = 0;
    bool NewTimeSig = false;
    bool NewTempo = false;
    Byte Numerator = 0;
    Byte Denominator = 0;  // The note value itself: 4 for crotchets.
    std::int64_t Tick = 0;

    bool operator==(const TimeSigTempoEvent&) const = default;
};

// A Standard MIDI File in memory. Making one times every note by the first track's tempo changes.
class MidiFile {
public:
    // Throws std::invalid_argument without tracks, and for a division or a tempo of 0.
    MidiFile(MidiFormat format, std::optional<std::vector<MidiTrack>> tracks, std::uint16_t ticksPerQn);

    double Duration = 0;  // Seconds, to the end of the longest track.

    MidiFormat Format() const { return format; }
    const std::vector<MidiTrack>& Tracks() const { return tracks; }
    std::uint16_t TicksPerQN() const { return ticksPerQn; }
    // It begins at the first time signature.
    const std::vector<TimeSigTempoEvent>& TempoTimeSigMap() const { return tempoTimeSigMap; }
    // nullptr for none.
    const MidiTrack* GetTrackByName(std::string_view name) const;

private:
    double ProcessTempoMap();

    MidiFormat format;
    std::vector<MidiTrack> tracks;
    std::uint16_t ticksPerQn;
    std::vector<TimeSigTempoEvent> tempoTimeSigMap;
};

}  // namespace kb::Smf
