/*
 * Parses the bytes of a MIDI-style file into tracks of timed events and can merge those tracks
 * into one. The constructor runs Parse, which reads the header and gives each track chunk to a
 * TrackParser. All reading takes bytes off the front of a view, so the order of the calls is the
 * layout of the file. The merged track is made on request and shares its event objects with the
 * original tracks, so merging changes what both show.
 */
#include "songs/content/binary_content_file.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace kb::Kestrune {
namespace {

using ByteView = std::span<const std::uint8_t>;

constexpr std::uint8_t kDrumChannel = 9;
constexpr std::uint8_t kMetaStatus = 0xFF;
constexpr std::uint8_t kEndOfSysex = 0xF7;

// Takes up to `count` bytes off the front.
ByteView TakeAtMost(ByteView& rest, std::size_t count) {
    // Near the end the result may be shorter than asked, so a caller that needs all its bytes uses
    // Take, which throws instead.
    const ByteView taken = rest.first(std::min(count, rest.size()));
    rest = rest.subspan(taken.size());
    return taken;
}

ByteView Take(ByteView& rest, std::size_t count) {
    if (count > rest.size()) throw std::out_of_range("An event runs past the end of its track");
    return TakeAtMost(rest, count);
}

std::uint8_t TakeByte(ByteView& rest) { return Take(rest, 1)[0]; }

// Big-endian; missing bytes are zeros.
std::uint32_t TakeNumber(ByteView& rest, std::size_t size) {
    const ByteView taken = TakeAtMost(rest, size);
    std::uint32_t value = 0;
    // The bytes 01 E0 read with size 2 give 480. If only the 01 is left, the missing byte counts
    // as zero and the result is 256.
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | (i < taken.size() ? taken[i] : 0);
    return value;
}

void AddOnce(Bytes& list, std::uint8_t value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

class TrackParser {
public:
    // Reads on until the chunk is used up; an End_of_Track event does not stop it.
    explicit TrackParser(ByteView bytes) : rest(bytes) {
        while (!rest.empty()) track.midiEvents.push_back(std::make_shared<BinaryContentEvent>(ReadEvent()));
    }

    BinaryContentTrack track;

private:
    BinaryContentEvent ReadEvent() {
        BinaryContentEvent event;
        int size = 0;
        // ReadDeltaTime works on its own copy of the view and reports the size, so `rest` moves on
        // only with the Take below.
        event.sampleTime = event.deltaTime = BinaryContentFile::ReadDeltaTime(rest, 0, size);
        event.deltaTimeFromStart = track.totalTime += event.deltaTime;
        Take(rest, static_cast<std::size_t>(size));

        // Here every status runs on, that of a meta event too.
        ByteView afterStatus = rest;
        // Looks ahead without moving `rest`, as a data byte here belongs to the previous status.
        // After 90 3C 40, an event that begins with 3C keeps status 90, and 3C is then read again
        // as its first parameter.
        const std::uint8_t next = TakeByte(afterStatus);
        if (next >= 0x80) status = next;
        // Stored statuses are 0x80 or more, so 0 means that this track has had none yet.
        if (status == 0) throw std::runtime_error("A data byte comes before any status");
        // Skips a system message up to and including its end byte; without one, TakeByte throws at
        // the end of the chunk. The event keeps only its times.
        if (status >= 0xF0 && status != kMetaStatus) {
            while (TakeByte(rest) != kEndOfSysex) continue;
            return event;
        }
        if (next >= 0x80) rest = afterStatus;
        status == kMetaStatus ? ReadMetaEvent(event) : ReadChannelEvent(event);
        return event;
    }

    void ReadChannelEvent(BinaryContentEvent& event) {
        using enum MidiChannelEvent;
        static constexpr std::array kinds{Note_Off,           Note_On,   Note_Aftertouch, Controller, Program_Change,
                                          Channel_Aftertouch, Pitch_Bend};
        // The upper four bits run from 8 to 14 here, as ReadEvent has dealt with the higher ones:
        // status 0x93 gives 9 - 8 = 1, Note_On, on channel 3.
        const MidiChannelEvent kind = event.midiChannelEvent = kinds.at((status >> 4) - 8);
        const int channel = event.channel = BinaryContentFile::GetChannel(status);
        const int first = event.parameter1 = TakeByte(rest);
        // These two kinds have a single data byte. Reading a second would swallow the start of the
        // next event's delta time.
        const int second = event.parameter2 = kind == Program_Change || kind == Channel_Aftertouch ? 0 : TakeByte(rest);

        if (kind == Note_Aftertouch || kind == Channel_Aftertouch) {
            event.Parameters = {channel};
        } else if (kind == Program_Change) {
            event.Parameters = {channel, first};
            AddOnce(channel == kDrumChannel ? track.drumPrograms : track.programs, event.parameter1);
        } else if (kind == Pitch_Bend) {
            event.Parameters = {channel, (first * 128 + second - 8192) / 8192.0};
        } else {
            event.Parameters = {channel, first, second};
        }
        if (kind == Note_On) ++track.notesPlayed;
        // In MIDI a note-on with velocity 0 releases the key. Stored as Note_Off, it stays out of
        // a search for Note_On events, though notesPlayed has counted it.
        if (kind == Note_On && second == 0) event.midiChannelEvent = Note_Off;
    }

    void ReadMetaEvent(BinaryContentEvent& event) {
        using enum MidiMetaEvent;
        const MidiMetaEvent kind = event.midiMetaEvent = MetaKind(TakeByte(rest));
        const std::uint8_t length = TakeByte(rest);
        // The data is taken off before the kind is looked at, so an event of an unknown kind is
        // passed over by its length and the next one starts at the right byte.
        ByteView data = Take(rest, DataSize(kind, length));
        const std::string text(AsText(data));
        switch (kind) {
            case Text_Event:
            case Copyright_Notice:
            case Sequence_Or_Track_Name:
                event.parameter1 = length;
                event.Parameters = {int{length}, text};
                if (kind == Sequence_Or_Track_Name) track.trackName = text;
                break;
            case Instrument_Name:
            case Lyric_Text:
            case Marker_Text:
            case Cue_Point:
                event.Parameters = {text};
                if (kind == Lyric_Text) track.lyricText = text;
                if (kind == Marker_Text) track.markerText = text;
                break;
            case Midi_Channel_Prefix_Assignment:
                event.parameter1 = length;
                event.Parameters = {int{length}, int{data[0]}};
                break;
            case Tempo:
                // Microseconds per quarter note: the bytes 07 A1 20 give 500000, which is 120
                // beats per minute.
                event.Parameters[0] = static_cast<int>(TakeNumber(data, 3));
                event.Parameters[4] = int{length};
                if (std::get<int>(event.Parameters[0]) == 0) throw std::runtime_error("The tempo is 0");
                break;
            case Smpte_Offset:
            case Time_Signature:
            case Key_Signature:
                // Keeps at most four bytes; with fewer, the remaining parameters stay empty.
                for (std::size_t i = 0; i < 4 && i < data.size(); ++i) event.Parameters[i] = int{data[i]};
                break;
            case Sequencer_Specific_Event:
                event.Parameters[0] = Bytes(data.begin(), data.end());
                event.Parameters[4] = int{length};
                break;
            default:
                break;
        }
    }

    static MidiMetaEvent MetaKind(std::uint8_t type) {
        // In the order of the enumeration, from Sequence_Number.
        static constexpr std::array<std::uint8_t, 15> types{0,    1,    2,    3,    4,    5,    6,   7,
                                                            0x20, 0x2F, 0x51, 0x54, 0x58, 0x59, 0x7F};
        const auto* found = std::ranges::find(types, type);
        // The position plus 1 is the enumeration's number, as None comes first: 0x51 is at
        // position 10, and Tempo is 11.
        return found == types.end() ? MidiMetaEvent::None : static_cast<MidiMetaEvent>(found - types.begin() + 1);
    }

    // Three kinds have their size whatever their length says.
    static std::size_t DataSize(MidiMetaEvent kind, std::uint8_t length) {
        if (kind == MidiMetaEvent::End_of_Track) return 0;
        if (kind == MidiMetaEvent::Midi_Channel_Prefix_Assignment) return 1;
        return kind == MidiMetaEvent::Tempo ? 3 : length;
    }

    ByteView rest;
    std::uint8_t status = 0;
};

}  // namespace

void BinaryContentHeader::setMidiFormat(int format) {
    if (format >= 0 && format <= 2) MidiFormat = static_cast<Kestrune::MidiFormat>(format);
}

BinaryContentFile::BinaryContentFile(ByteView byteArray) {
    try {
        Parse(byteArray);
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("Midi Failed to Load!"));
    }
}

void BinaryContentFile::Parse(ByteView bytes) {
    if (AsText(TakeAtMost(bytes, 4)) != "MThd") throw std::runtime_error("Not a valid midi file!");
    TakeAtMost(bytes, 4);  // The header is six bytes long, whatever this says.
    mheader.setMidiFormat(static_cast<int>(TakeNumber(bytes, 2)));
    const std::uint32_t trackCount = TakeNumber(bytes, 2);
    // A file without tracks is accepted here, before its division is read, so
    // deltaTicksPerQuarterNote stays 0.
    if (trackCount == 0) return;
    if (trackCount > 0x7FFF) throw std::runtime_error("The track count is negative");

    const std::uint32_t division = TakeNumber(bytes, 2);
    // The top bit selects the time format and the other 15 bits are the number: 0x01E0 gives 480
    // ticks per beat.
    mheader.deltaTicksPerQuarterNote = static_cast<int>(division & 0x7FFF);
    if (division > 0x7FFF) mheader.TimeFormat = MidiTimeFormat::FamesPerSecond;
    if (mheader.deltaTicksPerQuarterNote == 0) throw std::runtime_error("The division is 0");

    while (tracks.size() < trackCount) {
        if (AsText(TakeAtMost(bytes, 4)) != "MTrk") throw std::runtime_error("Invalid track!");
        const std::uint32_t length = TakeNumber(bytes, 4);
        // A length past the end of the file takes what is left, and the load then fails only if
        // that cuts an event short.
        tracks.push_back(TrackParser(TakeAtMost(bytes, length)).track);
    }
}

std::uint32_t BinaryContentFile::ReadDeltaTime(ByteView data, std::size_t currentIndex, int& numOfBytes) {
    Take(data, currentIndex);
    std::uint32_t value = 0;
    for (numOfBytes = 1; numOfBytes <= 4; ++numOfBytes) {
        const std::uint8_t byte = TakeByte(data);
        // Each byte adds seven bits, and a set top bit announces another byte: 81 48 gives 1 * 128
        // + 72 = 200 and a size of 2. A fourth byte that still announces more is refused.
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
    throw std::runtime_error("Invalid Var Int");
}

void BinaryContentFile::SetMicroSecondsPerQuarterNote(std::uint32_t value) {
    MPQN = value;
    // Whole beats only: 500000 gives 120, and 700000 gives 85. The test for 0 avoids a division by
    // zero.
    BPM = value == 0 ? 0 : 60'000'000 / value;
}

void BinaryContentFile::CombineTracks() {
    if (tracks.size() < 2) return;
    BinaryContentTrack& combined = combinedTrack.emplace();
    for (const BinaryContentTrack& track : tracks) {
        for (const std::uint8_t program : track.programs) AddOnce(combined.programs, program);
        for (const std::uint8_t program : track.drumPrograms) AddOnce(combined.drumPrograms, program);
        combined.notesPlayed += track.notesPlayed;
        combined.midiEvents.insert(combined.midiEvents.end(), track.midiEvents.begin(), track.midiEvents.end());
    }
    // Stable, so events on the same tick keep the order of their tracks.
    std::ranges::stable_sort(combined.midiEvents, {}, &BinaryContentEvent::deltaTimeFromStart);
    for (const auto& event : combined.midiEvents) {
        // Rewrites the shared events, while deltaTime keeps the distance within their own track.
        // If one track has events at 0 and 480 and another at 240, the new distances are 0, 240
        // and 240. The total serves as the running time and ends at the last event.
        event->sampleTime = static_cast<std::uint32_t>(event->deltaTimeFromStart - combined.totalTime);
        combined.totalTime = event->deltaTimeFromStart;
    }
}

const BinaryContentTrack* BinaryContentFile::CombinedTrack() {
    // Merges on the first request. The pointer leads into this object, and a later CombineTracks
    // replaces the track behind it.
    if (!combinedTrack) CombineTracks();
    return combinedTrack ? &*combinedTrack : nullptr;
}

BinaryContentEvents BinaryContentFile::getAllMidiEventsofType(MidiChannelEvent eventChannelType,
                                                              MidiMetaEvent eventMetaType,
                                                              bool isRequireOriginal) const {
    BinaryContentEvents found;
    const bool fromCombined = combinedTrack && !isRequireOriginal;
    for (const BinaryContentTrack& track : fromCombined ? std::span(&*combinedTrack, 1) : std::span(tracks)) {
        for (const auto& event : track.midiEvents) {
            // Both kinds must match, so a search for channel events passes None as the meta kind,
            // and a search for meta events passes None as the channel kind.
            if (event->midiChannelEvent == eventChannelType && event->midiMetaEvent == eventMetaType)
                found.push_back(event);
        }
    }
    return found;
}

}  // namespace kb::Kestrune
