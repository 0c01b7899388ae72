/*
 * Checks a second MIDI reader, which fills typed parameter slots for each event, and the generator
 * that turns its events into notes for one difficulty. Its rules differ from those of the other
 * reader: lengths are single bytes, a meta event's status can be reused, and no status carries
 * over into the next track. The tests build songs from hex text, then look at the parsed tracks or
 * collect the generated notes through a callback.
 */
#include <gmock/gmock.h>

#include "song_samples.h"
#include "songs/content/binary_content_file.h"
#include "songs/content/content_note_generator.h"

namespace kb::Kestrune {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::HasSubstr;
using Slots = std::array<BinaryContentEvent::Parameter, 5>;

// The callback fills a local, so the notes must arrive before GenerateNotes returns. Exceptions
// pass through, which the malformed cases need.
ContentNotes NotesOf(const Bytes& plain, int difficulty) {
    ContentNotes notes;
    ContentNoteGenerator().GenerateNotes(plain, difficulty, {}, [&](const ContentNotes& found) { notes = found; }, {});
    return notes;
}

// The pitch class and the kind follow from key and duration: a note without a duration is Single,
// any other is Multi.
auto Note(float time, int key, float duration, int order) {
    return FieldsAre(FloatEq(time), key, FloatEq(duration), key % 12, order,
                     duration > 0 ? NoteDataType::Multi : NoteDataType::Single, false, false);
}

TEST(SongContent, EachEventFillsItsSlots) {
    using Channel = MidiChannelEvent;
    using Meta = MidiMetaEvent;
    const std::tuple<std::string, Channel, Meta, Slots> cases[] = {
        {"92 3C 64", Channel::Note_On, Meta::None, {2, 60, 100}},
        {"92 3C 00", Channel::Note_Off, Meta::None, {2, 60, 0}},
        {"A3 3C 05", Channel::Note_Aftertouch, Meta::None, {3}},
        {"C9 05", Channel::Program_Change, Meta::None, {9, 5}},
        {"D1 05", Channel::Channel_Aftertouch, Meta::None, {1}},
        {"E0 60 00", Channel::Pitch_Bend, Meta::None, {0, 0.5}},
        {"F0 7F 41 F7", Channel::None, Meta::None, {}},
        {"F7", Channel::None, Meta::None, {}},
        {"FF 03 02 C3 A9", Channel::None, Meta::Sequence_Or_Track_Name, {2, "é"}},
        {"FF 06 01 41", Channel::None, Meta::Marker_Text, {"A"}},
        {"FF 20 09 04", Channel::None, Meta::Midi_Channel_Prefix_Assignment, {9, 4}},
        {"FF 21 01 00", Channel::None, Meta::None, {}},
        {"FF 2F 05", Channel::None, Meta::End_of_Track, {}},
        {"FF 51 09 07 A1 20", Channel::None, Meta::Tempo, {500000, {}, {}, {}, 9}},
        {"FF 54 05 01 02 03 04 05", Channel::None, Meta::Smpte_Offset, {1, 2, 3, 4}},
        {"FF 7F 01 08", Channel::None, Meta::Sequencer_Specific_Event, {Bytes{8}, {}, {}, {}, 1}},
    };
    for (const auto& [message, channelKind, metaKind, slots] : cases) {
        // A controller message 96 ticks later follows each case. It is found only if the reader
        // took exactly the bytes of the event before it, even where a length byte such as the 09
        // of the tempo claims more than is there.
        const auto events = BinaryContentFile(Song({"00 " + message + " 60 B0 07 01"})).tracks[0].midiEvents;
        ASSERT_EQ(events.size(), 2) << message;
        EXPECT_EQ(std::tie(events[0]->midiChannelEvent, events[0]->midiMetaEvent, events[0]->Parameters),
                  std::tie(channelKind, metaKind, slots))
            << message;
        EXPECT_EQ(events[1]->deltaTimeFromStart, 96) << message;
    }
}

TEST(SongContent, LengthsAreOneByteAndEveryStatusRunsOn) {
    // 81 is the length 129 here; read as a variable-length number it would go on into the text.
    // The track name after it has no FF and reuses the one of the lyric.
    std::string longText = "00 FF 05 81";
    for (int i = 0; i < 129; ++i) longText += " 41";
    // The top bit of 81 E0 marks the time format, and the other fifteen bits give 480.
    BinaryContentFile file(Song({longText + " 00 03 01 42  00 90 3C 64  60 3C 00"}, "81 E0"));
    EXPECT_EQ(file.tracks[0].lyricText.size(), 129);
    EXPECT_EQ(file.tracks[0].trackName, "B");
    EXPECT_EQ(file.tracks[0].notesPlayed, 2);
    EXPECT_THAT(file.MidiHeader(), FieldsAre(480, MidiFormat::MultiTrack, MidiTimeFormat::FamesPerSecond));
    EXPECT_EQ(file.CombinedTrack(), nullptr);
}

TEST(SongContent, TracksCombineInTimeOrder) {
    BinaryContentFile file(Song({"00 C0 01  60 C0 02", "30 C9 03  30 C0 04"}));
    const BinaryContentTrack& combined = *file.CombinedTrack();
    std::vector<std::pair<int, int>> programsAndGaps;
    for (const auto& event : combined.midiEvents) programsAndGaps.emplace_back(event->parameter1, event->sampleTime);
    // The second value is the gap to the event before, worked out anew for the merged order: the
    // events lie at 0, 48, 96 and 96. At the tie the first track's event comes first.
    EXPECT_EQ(programsAndGaps, (decltype(programsAndGaps){{1, 0}, {3, 48}, {2, 48}, {4, 0}}));
    EXPECT_EQ(combined.programs, (Bytes{0, 1, 2, 4}));
    EXPECT_EQ(combined.drumPrograms, (Bytes{0, 3}));
    // The original tracks are searched one after the other, so the second match is the first
    // track's 2; the combined track gives 3.
    for (const bool original : {false, true}) {
        const auto found = file.getAllMidiEventsofType(MidiChannelEvent::Program_Change, MidiMetaEvent::None, original);
        EXPECT_EQ(found.at(1)->parameter1, original ? 2 : 3);
    }
}

TEST(SongContent, MalformedContentSaysWhatIsWrong) {
    // The track count 80 00 is read as a signed number. In the last case the first release uses up
    // the only start, so the second has none.
    const std::pair<Bytes, const char*> cases[] = {
        {Hex("52 49 46 46"), "Not a valid midi file!"},
        {Hex("4D 54 68 64 00 00 00 06 00 01 80 00 01 E0"), "negative"},
        {Hex("4D 54 68 64 00 00 00 06 00 01 00 02 01 E0 4D 54 72 6B FF FF FF FF"), "Invalid track!"},
        {Song({"81 80 80 80 00 90 3C 40"}), "Invalid Var Int"},
        {Song({"00 F0 01 41"}), "past the end"},
        {Song({"00 90 3C 40", "00 3C 00"}), "before any status"},
        {Song({""}, "00 00"), "division is 0"},
        {Song({"00 FF 51 03 00 00 00"}), "tempo is 0"},
        {Song({"00 90 3C 40  00 3C 00  00 3C 00"}), "without a start"},
    };
    for (const auto& [bytes, message] : cases) EXPECT_THAT(FailureOf([&] { NotesOf(bytes, 0); }), HasSubstr(message));
}

TEST(SongContent, NotesEndLastInFirstOutAndKeepTheFirstTempo) {
    // The tempo at tick 1 is ignored, so 480 ticks stay 1 s. Key 72 starts at 1 and 2 s. The
    // release 86 ticks later ends the newer start despite its other channel, and so short a note
    // gets duration 0; the next release, at 3 s, ends the older one after 2 s. Key 70 lasts 87
    // ticks and keeps its duration. Key 100 is never released and yields no note.
    const Bytes song = Song({"00 FF 51 03 0F 42 40  01 FF 51 03 07 A1 20",
                             "83 60 90 48 40  83 60 48 40  56 81 48 00  83 0A 90 48 00  00 46 40  57 46 00  00 64 40"});
    EXPECT_THAT(NotesOf(song, 1), ElementsAre(Note(2, 72, 0, 0), Note(1, 72, 2, 1), Note(3, 70, 87 / 480.0f, 2)));
    EXPECT_THAT(NotesOf(song, 3), ElementsAre());
    EXPECT_THAT(NotesOf(Song({"87 40 90 3D 40  83 60 3D 00"}), 0), ElementsAre(Note(1, 61, 0.5f, 0)));
}

}  // namespace
}  // namespace kb::Kestrune
