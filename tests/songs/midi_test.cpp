/*
 * Checks the reader and writer of standard MIDI files against small files built from hex text.
 * Most tests parse such bytes and compare either the messages' descriptions, the computed times,
 * or the bytes that writing gives back. Malformed input must end in an exception whose innermost
 * message names the fault, and the writer must report its outcome through a callback as well. The
 * last test covers the byte stream helpers by writing values and reading them back in the same
 * order.
 */
#include <gmock/gmock.h>

#include "song_samples.h"
#include "songs/midi/midi_file_reader.h"
#include "songs/midi/midi_file_writer.h"

namespace kb::Smf {
namespace {

using MidiFileReader::FromBytes;
using testing::ElementsAre;
using testing::HasSubstr;

// The number in front of each description is the delta to the message before it, not the time
// since the track began.
std::vector<std::string> Described(const MidiTrack& track) {
    std::vector<std::string> lines;
    for (const MidiMessage& message : track.Messages)
        lines.push_back(std::to_string(message->DeltaTime) + " " + message->PrettyString());
    return lines;
}

// An exception from the writer passes through to the caller, which the failure test relies on.
Bytes Written(const MidiFile& file, const std::function<void(bool)>& isDone = {}) {
    std::ostringstream out;
    MidiFileWriter::WriteSMF(file, out, isDone);
    return {out.view().begin(), out.view().end()};
}

MidiFile FileOf(MidiMessage message) {
    return {MidiFormat::MultiTrack, std::vector{MidiTrack{{std::move(message)}}}, 480};
}

// The place counts all messages of the track, not just its notes. The reference points into the
// file, so the file must outlive it.
const NoteOnEvent& NoteAt(const MidiFile& file, int track, int place) {
    return *file.Tracks().at(track).Messages.at(place).As<NoteOnEvent>();
}

TEST(Midi, EveryMessageIsReadDescribedAndWrittenBack) {
    // Tempo is three bytes, highest first: 07 A1 20 is 7 * 65536 + 161 * 256 + 32 = 500000
    // microseconds per quarter note. The time signature is described with its stored power of two,
    // so 06 03 reads 6/3 here, while the tempo map turns such a 3 into 8.
    const std::pair<const char*, const char*> cases[] = {
        {"81 3C 40", "NoteOff: 1 60 64"},
        {"9F 3C 00", "NoteOn: 15 60 0"},
        {"A2 3C 05", "NotePressure: 2 60 5"},
        {"B3 07 64", "Controller: 3 7 100"},
        {"C4 09", "ProgramChg: 4 9"},
        {"D5 08", "ChannelPressure: 5 8"},
        {"E6 00 40", "PitchBend: 6 16384"},
        {"F0 03 41 10 F7", "Sysex: 4 bytes"},
        {"FF 00 02 01 02", "SequenceNumber: 258"},
        {"FF 01 00", "TextEvent: "},
        {"FF 02 01 41", "CopyrightNotice: A"},
        {"FF 03 01 41", "TrackName: A"},
        {"FF 04 01 41", "InstrumentName: A"},
        {"FF 05 01 41", "Lyric: A"},
        {"FF 06 01 41", "Marker: A"},
        {"FF 07 01 41", "CuePoint: A"},
        {"FF 20 01 03", "ChannelPrefix: 3"},
        {"FF 2F 00", "EndOfTrack"},
        {"FF 51 03 07 A1 20", "TempoEvent: 500000"},
        {"FF 54 05 01 02 03 04 05", "SmtpeOffset: 1:2:3::4.5"},
        {"FF 58 04 06 03 18 08", "TimeSignature: 6/3 @ 24, 8"},
        {"FF 59 02 FF 01", "KeySignature: 255 sharps, 1 tonality"},
        {"FF 7F 02 01 02", "SequencerSpecificEvent: 2 bytes"},
    };
    for (const auto& [message, description] : cases) {
        // FF FF FF 7F is the largest four-byte delta: four groups of seven set bits, 2^28 - 1 =
        // 268435455.
        const Bytes bytes = Song({std::string("FF FF FF 7F ") + message});
        EXPECT_THAT(Described(FromBytes(bytes).Tracks()[0]), ElementsAre(std::string("268435455 ") + description));
        EXPECT_EQ(Written(FromBytes(bytes)), bytes) << description;
    }
}

TEST(Midi, ReadingIsLenientAboutStatusTextAndUnknownEvents) {
    // The unknown event FF 21 is dropped but its delta of 5 is kept, so the next note's 7 becomes
    // 12. That note has no status byte and takes 90 from before the text events; the second track
    // even takes it from the first track. E9 is not ASCII and is read as a question mark.
    const MidiFile file =
        FromBytes(Song({"00 90 3C 40  00 FF 03 02 41 E9  05 FF 21 01 00  07 3E 40", "00 3F 40", "", "00 FF 01 01 42"}));
    EXPECT_THAT(Described(file.Tracks()[0]), ElementsAre("0 NoteOn: 0 60 64", "0 TrackName: A?", "12 NoteOn: 0 62 64"));
    EXPECT_EQ(file.Tracks()[0].TotalTicks, 12);
    EXPECT_THAT(Described(file.Tracks()[1]), ElementsAre("0 NoteOn: 0 63 64"));
    EXPECT_THAT(Described(file.Tracks()[3]), ElementsAre("0 TextEvent: B"));
    EXPECT_EQ(file.GetTrackByName("A?"), &file.Tracks()[0]);
    EXPECT_EQ(file.GetTrackByName("a?"), nullptr);
}

TEST(Midi, MalformedFilesSayWhatIsWrong) {
    // In the division E7 28 the top bit is set, which marks SMPTE frames instead of ticks per
    // quarter note. 81 80 80 80 00 needs a fifth byte, one more than a delta may have.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "MIDI file did not begin with proper MIDI header."},
        {Hex("4D 54 68 64 00 00 00 08 00 00 00 01 01 E0 00 00"), "MIDI file did not begin with proper MIDI header."},
        {Hex("4D 54 68 64 00 00 00 06 00 02 00 01 01 E0"), "MIDI format 2 is not supported by this library."},
        {Hex("4D 54 68 64 00 00 00 06 00 01 00 01 01 E0 58 46 49 48"), "MIDI track not recognized."},
        {Hex("4D 54 68 64 00 00 00 06 00 01 00 01 01 E0 4D 54 72 6B FF FF FF FF"), "MIDI track 1 is cut short"},
        {Song({""}, "E7 28"), "SMPTE delta time format is not supported by this library."},
        {Song({}), "No tracks provided to Midi File"},
        {Song({"81 80 80 80 00 90 3C 40"}), "Variable-length MIDI number > 4 bytes"},
        {Song({"00 FF 51 04 00 07 A1 20"}), "Tempo events must have 3 bytes of data; this one has 4"},
        {Song({"00 FF 20 00"}), "Channel prefix events must have 1 byte of data; this one has 0"},
        {Song({"00 3C 40"}), "without a status"},
        {Song({""}, "00 00"), "at least one tick"},
        {Song({"00 FF 51 03 00 00 00"}), "tempo must not be 0"},
    };
    for (const auto& [bytes, message] : cases) {
        FromBytes(Song({"00 90 3C 40"}));  // Leaves no running status behind.
        EXPECT_THAT(FailureOf([&] { FromBytes(bytes); }), HasSubstr(message));
    }
    EXPECT_EQ(FailureOf([] { MidiFile(MidiFormat::Single, std::nullopt, 480); }), "Tracks must not be null");
    EXPECT_THROW(TrackName(0, "").SetMetaType(MetaEventType::Lyric), std::logic_error);
}

// The file of Song(), with the length of its track `track` (from 0) set to `length`.
Bytes WithTrackLength(Bytes song, std::size_t track, std::uint8_t length) {
    // The header chunk takes 14 bytes. Each track then has 8 bytes before its events, the last of
    // them being the low byte of the length, which is the whole length because Song() writes no
    // more than that one.
    std::size_t at = 14;
    for (std::size_t skipped = 0; skipped < track; ++skipped) at += 8 + song.at(at + 7);
    song.at(at + 7) = length;
    return song;
}

TEST(Midi, AnEventThatRunsPastTheEndOfItsTrackIsAnErrorThatNamesTheTrack) {
    // The first track is complete, so the faulty one is number 2. The tick is that of the last
    // delta read in full: 83 60 is 3 * 128 + 96 = 480, while a lone 81 leaves it at 0. The name
    // appears once a track name event has been read.
    const std::pair<const char*, const char*> cases[] = {
        {"00 90 3C", "MIDI track 2: the event at tick 0 runs past the end of the track"},
        {"00 FF 03 01 41  83 60 FF 01 05 41 42", "MIDI track 2 (\"A\"): the event at tick 480 runs past the end"},
        {"00 FF 2F 02 00", "MIDI track 2: the event at tick 0 runs past"},
        {"00 FF 21 05 00", "MIDI track 2: the event at tick 0 runs past"},
        {"00 F0 04 41 10", "MIDI track 2: the event at tick 0 runs past"},
        {"00 90 3C 40  81", "MIDI track 2: the event at tick 0 runs past"},
    };
    for (const auto& [events, message] : cases) {
        EXPECT_THAT(FailureOf([&] { FromBytes(Song({"00 FF 2F 00", events})); }), HasSubstr(message)) << events;
    }
}

TEST(Midi, ATrackShorterThanItsEventsIsAnError) {
    // The track has 20 bytes of events. A length of 7 ends right after the tempo event and leaves
    // 13, and a length of 9 cuts the first note after its status byte.
    const Bytes whole = Song({"00 FF 51 03 07 A1 20  00 90 3C 40  87 40 80 3C 00  00 FF 2F 00"});
    EXPECT_THAT(FailureOf([&] { FromBytes(WithTrackLength(whole, 0, 7)); }),
                HasSubstr("MIDI track 1 is shorter than its events: it has no End of Track, and 13 bytes follow it"));
    EXPECT_THAT(FailureOf([&] { FromBytes(WithTrackLength(whole, 0, 9)); }),
                HasSubstr("MIDI track 1: the event at tick 0 runs past the end of the track"));
    // With a second track announced, the reader looks for a track header after the shortened first
    // one and finds the rest of its events instead.
    const Bytes two = Song({"00 FF 51 03 07 A1 20  00 FF 2F 00", "00 90 3C 40  00 FF 2F 00"});
    EXPECT_THAT(FailureOf([&] { FromBytes(WithTrackLength(two, 0, 7)); }),
                HasSubstr("MIDI track 1 is shorter than its events: it has no End of Track, and what follows it "
                          "is not a track"));
    EXPECT_THAT(FailureOf([&] { FromBytes(WithTrackLength(whole, 0, 100)); }),
                "MIDI track 1 is cut short: its length is 100 bytes, and the file ends 20 bytes into it");

    // A whole track may be followed by bytes that belong to nothing, and a track needs no End of Track.
    Bytes padded = whole;
    padded.insert(padded.end(), 4, 0);
    EXPECT_EQ(FromBytes(padded).Tracks()[0].Messages.size(), 4);
    EXPECT_EQ(FromBytes(Song({"00 90 3C 40"})).Tracks()[0].Messages.size(), 1);
}

TEST(Midi, ADataByteHasSevenBits) {
    // A byte from 80 up has the top bit that marks a status. The last case omits its status, so
    // the check must hold for messages that reuse the previous one too.
    const std::pair<const char*, const char*> cases[] = {
        {"00 90 3C C0", "MIDI track 1: the event at tick 0 has the data byte 192, and a data byte is at most 127"},
        {"00 90 BC 40", "the data byte 188"},
        {"00 C0 80", "the data byte 128"},
        {"00 E0 00 FF", "the data byte 255"},
        {"00 90 3C 40  83 60 3C 80", "MIDI track 1: the event at tick 480 has the data byte 128"},
    };
    for (const auto& [events, message] : cases) {
        EXPECT_THAT(FailureOf([&] { FromBytes(Song({events})); }), HasSubstr(message)) << events;
    }
}

TEST(Midi, EveryTrackIsTimedByTheFirstTracksTempoChanges) {
    // 8F 00 is 1920 ticks, four quarter notes, so at 120 bpm the change to 60 comes at 2 s. The
    // first note starts at tick 960, or 1 s, and ends at 2880: 960 ticks at the old tempo take 1 s
    // and 960 at the new one 2 s, which makes 3.
    const MidiFile file =
        FromBytes(Song({"00 FF 58 04 04 02 18 08  00 FF 51 03 07 A1 20  8F 00 FF 51 03 0F 42 40",
                        "87 40 90 3C 40  8F 00 80 3C 00", "8F 00 90 3C 40  00 3E 40  8F 00 FF 2F 00"}));
    EXPECT_THAT(file.TempoTimeSigMap(), ElementsAre(TimeSigTempoEvent{0, 120, true, true, 4, 4, 0},
                                                    TimeSigTempoEvent{2, 60, false, true, 4, 4, 1920}));
    EXPECT_EQ(NoteAt(file, 1, 0).atTime, 1);
    EXPECT_EQ(NoteAt(file, 1, 0).Duration, 3);
    EXPECT_EQ(NoteAt(file, 2, 1).atTime, 2);
    EXPECT_EQ(file.Duration, 6);
    EXPECT_EQ(file.Tracks()[1].Bpm, 0);
    EXPECT_EQ(file.Tracks()[2].Bpm, 60);

    // The tempo at tick 0 gets no entry of its own; the single entry stands at the signature, 480
    // ticks or 1 s in, and carries the 60 bpm.
    const MidiFile lateSignature = FromBytes(Song({"00 FF 51 03 0F 42 40  83 60 FF 58 04 03 03 18 08"}));
    EXPECT_THAT(lateSignature.TempoTimeSigMap(), ElementsAre(TimeSigTempoEvent{1, 60, true, false, 3, 8, 480}));
}

TEST(Midi, AReleaseEndsEveryNoteOfItsKeyChannelAndTrack) {
    // The release at tick 1920 is a note-on with velocity 0. It ends both notes of key 3C on
    // channel 0, begun at 0 and 960, after 2 s and 1 s. The note on channel 1 stays at 0, because
    // its release is in the other track.
    const MidiFile file =
        FromBytes(Song({"00 90 3C 40  87 40 3C 40  00 91 3C 40  87 40 90 3C 00  87 40 80 3C 00", "87 40 81 3C 00"}));
    EXPECT_EQ(NoteAt(file, 0, 0).Duration, 2);
    EXPECT_EQ(NoteAt(file, 0, 1).Duration, 1);
    EXPECT_EQ(NoteAt(file, 0, 2).Duration, 0);
    EXPECT_EQ(NoteAt(file, 0, 3).Duration, 0);
}

TEST(Midi, TheWriterRepeatsAStatusOnlyAfterAnotherMessageOrInANewTrack) {
    // 3E follows a note of the same status and goes without one. After the text event 91 is
    // written again, although the channel has not changed.
    const Bytes bytes = Song({"00 90 3C 01  83 60 3E 01  00 91 3C 01  00 FF 01 00  00 91 3D 01", "00 91 3C 01", ""});
    EXPECT_EQ(Written(FromBytes(bytes)), bytes);
    EXPECT_EQ(Written(FileOf(SysexEvent(0, Hex("41 10 F7")))), Song({"00 F0 03 41 10 F7"}));
    // Each character outside ASCII becomes one question mark, however many bytes it has in UTF-8,
    // so the length is 3.
    EXPECT_EQ(Written(FileOf(Lyric(0, "né漢"))), Song({"00 FF 05 03 6E 3F 3F"}));
}

TEST(Midi, AnEscapePacketIsWrittenBackAsAnEscapePacket) {
    // F7 packets must not turn into F0 ones, not even when they continue a message begun by F0.
    for (const char* packets : {"00 F7 02 41 10", "00 F7 02 F0 41", "00 F0 02 41 10  00 F7 01 F7"}) {
        const Bytes bytes = Song({packets});
        EXPECT_EQ(Written(FromBytes(bytes)), bytes) << packets;
    }
}

TEST(Midi, AnEndOfTrackSkipsItsDataBytes) {
    // 90 3C would read as the start of a note if the length 02 were ignored. Reading goes on after
    // the End of Track.
    const MidiFile file = FromBytes(Song({"00 FF 2F 02 90 3C  00 FF 01 01 41"}));
    EXPECT_THAT(Described(file.Tracks()[0]), ElementsAre("0 EndOfTrack", "0 TextEvent: A"));
}

TEST(Midi, TheWriterFailsRatherThanCorruptAFile) {
    std::vector<bool> answers;
    const auto note = [&](bool isDone) { answers.push_back(isDone); };
    // Each value is just outside what its field can hold: a delta of more than 28 bits, a key
    // above 127, a channel above 15, a tempo of more than 24 bits, and a sysex status that is
    // neither F0 nor F7.
    for (const MidiMessage& message :
         std::vector<MidiMessage>{EndOfTrackEvent(1 << 28), NoteOnEvent(0, 0, 128, 1), NoteOnEvent(0, 16),
                                  TempoEvent(0, 1 << 24), SysexEvent(0, {}, 0x90)}) {
        EXPECT_THROW(Written(FileOf(message), note), InvalidDataException) << message->PrettyString();
    }
    // A stream without a buffer is in a failed state from the start, so this failure comes from
    // the output and not from the data. It accounts for the sixth false.
    std::ostream refusing(nullptr);
    EXPECT_THROW(MidiFileWriter::WriteSMF(FileOf(EndOfTrackEvent(0)), refusing, note), std::runtime_error);
    Written(FileOf(EndOfTrackEvent(0)), note);
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, false, false, true));
}

TEST(Midi, StreamsKeepSignsAndByteOrderAndReadZerosPastTheirEnd) {
    using namespace StreamExtensions;
    Bytes bytes;
    WriteInt24LE(bytes, -2);
    WriteInt64BE(bytes, -3);
    // These are the bits of the float 1, which ReadFloat must find in little-endian order.
    WriteUInt32LE(bytes, 0x3F800000);
    EXPECT_EQ(bytes, Hex("FE FF FF  FF FF FF FF FF FF FF FD  00 00 80 3F"));
    for (const Byte byte : Hex("41 00  02 00 00 00 C3 A9  12")) bytes.push_back(byte);

    ByteStream stream{bytes};
    EXPECT_EQ(ReadInt24LE(stream), -2);
    EXPECT_EQ(ReadInt64BE(stream), -3);
    EXPECT_EQ(ReadFloat(stream), 1);
    EXPECT_EQ(ReadASCIINullTerminated(stream), "A");
    EXPECT_EQ(ReadLengthUTF8(stream), "é");
    // One byte, 12, is left for a two-byte number, and the missing low byte reads as 0. The string
    // after it finds a length of 0.
    EXPECT_EQ(ReadUInt16BE(stream), 0x1200);
    EXPECT_EQ(ReadLengthPrefixedString(stream), "");
}

}  // namespace
}  // namespace kb::Smf
