#pragma once

#include <array>
#include <memory>
#include <variant>

#include "engine/platform/files.h"

// Song content files: the chunks of a MIDI file, read by rules of their own and kept encrypted.
namespace kb::Kestrune {

inline namespace BinaryContentHelper {

// clang-format off
enum class MidiTimeFormat { TicksPerBeat, FamesPerSecond };
enum class MidiFormat { SingleTrack, MultiTrack, MultiSong };
enum class MidiChannelEvent {
    None, Note_On, Note_Off, Note_Aftertouch, Controller, Program_Change, Channel_Aftertouch, Pitch_Bend, Unknown
};
enum class MidiMetaEvent {
    None, Sequence_Number, Text_Event, Copyright_Notice, Sequence_Or_Track_Name, Instrument_Name, Lyric_Text,
    Marker_Text, Cue_Point, Midi_Channel_Prefix_Assignment, End_of_Track, Tempo, Smpte_Offset, Time_Signature,
    Key_Signature, Sequencer_Specific_Event, Unknown
};
// clang-format on

}  // namespace BinaryContentHelper

struct BinaryContentHeader {
    int deltaTicksPerQuarterNote = 0;
    Kestrune::MidiFormat MidiFormat = Kestrune::MidiFormat::SingleTrack;
    MidiTimeFormat TimeFormat = MidiTimeFormat::TicksPerBeat;

    // Ignores a number that is no format.
    void setMidiFormat(int format);
};

struct BinaryContentEvent {
    using Parameter = std::variant<std::monostate, int, double, std::string, Bytes>;

    std::uint32_t sampleTime = 0;          // Ticks since the previous event; of the combined track once there is one.
    std::uint32_t deltaTime = 0;           // Ticks since the previous event of its own track.
    std::uint64_t deltaTimeFromStart = 0;  // Ticks.
    MidiMetaEvent midiMetaEvent = MidiMetaEvent::None;
    MidiChannelEvent midiChannelEvent = MidiChannelEvent::None;
    std::array<Parameter, 5> Parameters;
    std::uint8_t parameter1 = 0, parameter2 = 0, channel = 0;

    bool isChannelEvent() const { return midiMetaEvent == MidiMetaEvent::None; }
};

using BinaryContentEvents = std::vector<std::shared_ptr<BinaryContentEvent>>;

struct BinaryContentTrack {
    std::uint32_t notesPlayed = 0;  // Note-on messages, those of velocity 0 included.
    std::uint64_t totalTime = 0;    // Ticks.
    Bytes programs{0}, drumPrograms{0};
    BinaryContentEvents midiEvents;
    std::string trackName, lyricText, markerText;
};

class BinaryContentFile {
public:
    // Parses decrypted bytes. A fault throws "Midi Failed to Load!", with its cause nested inside.
    explicit BinaryContentFile(std::span<const std::uint8_t> byteArray);

    // Reading a tempo event changes neither.
    std::uint32_t BPM = 120;
    std::uint32_t MPQN = 500'000;
    bool sequenceReadyFormat = false;
    std::vector<BinaryContentTrack> tracks;

    std::uint32_t MicroSecondsPerQuarterNote() const { return MPQN; }
    void SetMicroSecondsPerQuarterNote(std::uint32_t value);
    const BinaryContentHeader& MidiHeader() const { return mheader; }

    // Merges two or more tracks into one in time order, which shares their events.
    void CombineTracks();
    // nullptr for a file of fewer than two tracks.
    const BinaryContentTrack* CombinedTrack();
    // From the combined track if there is one and the originals are not required; otherwise track by track.
    BinaryContentEvents getAllMidiEventsofType(MidiChannelEvent eventChannelType, MidiMetaEvent eventMetaType,
                                               bool isRequireOriginal) const;

    static std::uint32_t ReadDeltaTime(std::span<const std::uint8_t> data, std::size_t currentIndex, int& numOfBytes);
    static std::uint8_t GetChannel(std::uint8_t statusbyte) { return statusbyte & 0x0F; }

private:
    void Parse(std::span<const std::uint8_t> bytes);

    BinaryContentHeader mheader;
    std::optional<BinaryContentTrack> combinedTrack;
};

}  // namespace kb::Kestrune
