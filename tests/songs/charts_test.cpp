/*
 * Follows a song from bytes or times to a typed chart, on to combos, points and a ranking, and
 * back out to a MIDI file. MidiHelper loads and decrypts, hands over one chart with a status and
 * keeps the last good one in shared state; MidiUtils does the sorting, typing and grouping. A
 * loaded chart begins with an added START note, so its size is one more than the number of notes
 * kept. Most inputs are small songs written as hex bytes, with times that can be worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include "data/stage_data.h"
#include "engine/platform/crypto.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "song_samples.h"
#include "songs/charts/midi_helper.h"
#include "songs/charts/midi_utils.h"
#include "songs/content/content_note_generator.h"
#include "songs/midi/midi_file_reader.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum NoteType;
using Answer = std::pair<std::size_t, FileStatus>;

// Notes of key 72 at 3 s and 4 s, on the second track that has NoteOn events.
const Bytes kTwoNotes = Song({"00 90 48 00", "96 40 90 48 40  83 60 48 00  83 60 48 40  01 48 00"});

class ChartTest : public SceneTest {
protected:
    // Sends bare times through the full conversion, so the chart comes back sorted, thinned out
    // and with START in front.
    static Chart ChartAt(const std::vector<float>& times) {
        std::vector<Kestrune::NoteData> notes;
        for (const float time : times) notes.push_back({.timeAppear = time});
        return MidiUtils::ConvertNotesTo(notes);
    }
    static Chart Example() { return ChartAt({3, 3.25, 3.5, 3.75, 4, 4.5, 5, 5.5, 6, 7, 8, 8.1, 8.2}); }

    static std::string Types(const Chart& chart) {
        std::string text;
        for (const auto& note : chart) text += (text.empty() ? "" : " ") + ToText(note->noteType);
        return text;
    }

    MidiHelper::Result Record() {
        // Keeps only the size and the status, which is enough to tell a full answer from a failed
        // one.
        return [this](const Chart& chart, FileStatus status) { answers.emplace_back(chart.size(), status); };
    }

    Answer Load(const std::string& id, const std::string& url, MidiType type = MidiType::Default) {
        answers.clear();
        MidiHelper::Load(Record(), id, url, type);
        AwaitThreads([&] { return !answers.empty(); });
        // A load must answer exactly once. If no answer came, the at() below throws and ends the
        // test.
        EXPECT_EQ(answers.size(), 1);
        return answers.at(0);
    }

    std::shared_ptr<StageData> Stage(const std::string& id, const Bytes& song) {
        auto stage = std::make_shared<StageData>();
        stage->id = id;
        // The link is the bare file name, so the song is read from the data folder, where the next
        // line puts it.
        stage->trackDatas.push_back({.urlMid = id + ".mid"});
        Files::WriteSafely(dataFolder / (id + ".mid"), song);
        return stage;
    }

    MidiHelper& helper = Spawn<MidiHelper>();
    std::vector<Answer> answers;
};

TEST_F(ChartTest, RunsOfEvenNotesAreTypedAndGrouped) {
    const Chart chart = Example();
    // The note at 8.1 is dropped as too close to 8, which leaves twelve notes and START. The
    // smallest gap is then 0.2 s: gaps of 0.25 s are X1, 0.5 s is 2.5 units and becomes X4, and 1
    // s is five units and becomes X8.
    EXPECT_EQ(Types(chart), "START X1S X1 X1 X1 X1E X4S X4 X4 X4E X8S X1S X1E");

    const auto groups = MidiUtils::GetGroupComboData(chart);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].name + groups[1].name, "X1X4");
    // The numbers are places in the chart, with START at 0. Both X1 runs go into one group, each
    // with its own text.
    EXPECT_THAT(groups[0].comboDataStrings, ElementsAre("1-2-3-4-5", "11-12"));
    EXPECT_THAT(groups[1].comboDataStrings, ElementsAre("6-7-8-9"));
    Chart singles;
    MidiUtils::GetComboData(chart, singles);
    // The note at 7 s has no neighbour of its own type, so it is left over as a single.
    EXPECT_THAT(singles, ElementsAre(chart[10]));
}

TEST_F(ChartTest, TicksBecomeSecondsWhateverTheGrid) {
    // 720 ticks at 480 to the beat are 1.5 beats, and at 120 beats a minute each lasts 0.5 s,
    // which makes 0.75 s. The grid must not change that.
    for (const int grid : {1, 16}) EXPECT_EQ(MidiUtils::TicksToSeconds(720, 120, 480, grid), 0.75f);
}

TEST_F(ChartTest, GapsRoundUpPastTheOffsetAndALargeUnitIsHalved) {
    for (const auto& [units, type] :
         {std::pair{1.25f, X1}, {1.4f, X2}, {2.5f, X4}, {4.2f, X4}, {4.5f, X8}, {1e30f, X16}}) {
        // A little over a step still counts as that step: 1.25 stays X1 and 4.2 stays X4, while
        // 1.4 and 4.5 go up to the next. A huge gap ends at X16.
        EXPECT_EQ(MidiUtils::GetNoteTypeByDeltaTime(units, 1), type) << units;
    }
    // The gaps are 0.5 s. At 0.3 that is too long for an X1, so the unit is halved to 0.25 s and
    // the gap becomes two units, X2. At 0.75 it stands as X1. By the same rule 0.8 would give X1
    // too, so X2S shows that it is not taken as it stands.
    for (const auto& [threshold, type] : {std::pair{0.3f, X2S}, {0.75f, X1S}, {0.8f, X2S}, {0.0f, X2S}}) {
        MidiHelper::SetMinDeltaTimeX1(threshold);
        EXPECT_EQ(ChartAt({3, 3.5, 4})[1]->noteType, type) << threshold;
    }
}

TEST_F(ChartTest, EarlyAndCrowdedNotesAreDroppedAfterSorting) {
    const Chart chart = ChartAt({3.125, 2.9, 3, 3, 3.249});
    // Left are START, 3 and 3.125: 2.9 is too early, the second 3 is a duplicate, and 3.249
    // follows only 0.124 s after 3.125, where 0.125 s is still enough.
    ASSERT_EQ(chart.size(), 3);
    EXPECT_EQ(std::tuple(chart[2]->atTime, chart[2]->deltaTimeWithPrev, chart[2]->deltaTimeWithNext),
              std::tuple(3.125f, 0.125f, 1));

    const Chart unnumbered = MidiUtils::TimeToNoteDatas(std::array{2.125f, 1.0f, 2.0f}, 0.15f);
    EXPECT_EQ(Types(unnumbered), "START START");
    // This is the distance from 2 to 2.125, although the later note is itself left out for being
    // nearer than 0.15 s.
    EXPECT_EQ(unnumbered[1]->deltaTimeWithNext, 0.125f);
    EXPECT_TRUE(MidiUtils::TimeToNoteDatas({}, 0.15f).empty());
}

TEST_F(ChartTest, LongRunsAreCutAndALastSingleNoteJoinsThePieceBefore) {
    helper.maxLengthOfComboX1 = 3;
    // With a limit of 3, four X1 notes stay together because the fourth would be left alone, and
    // five are cut into three and two. Seven X2 stay whole and seven X4 are cut into five and two,
    // so the limit differs from step to step.
    const std::tuple<NoteType, int, const char*> cases[] = {
        {X1, 3, "X1S X1 X1E"},
        {X1, 4, "X1S X1 X1 X1E"},
        {X1, 5, "X1S X1 X1E X1S X1E"},
        {X2, 7, "X2S X2 X2 X2 X2 X2 X2E"},
        {X4, 7, "X4S X4 X4 X4 X4E X4S X4E"},
    };
    for (const auto& [step, length, expected] : cases) {
        Chart run, singles, inCombos;
        for (int i = 0; i < length; ++i) {
            // Counts on the order of the enum: the start type lies one below the plain type and
            // the end type two above it.
            run.push_back(std::make_shared<NoteData>(NoteData{.noteType = i == 0            ? step - 1
                                                                          : i == length - 1 ? step + 2
                                                                                            : step}));
        }
        for (const auto& combo : MidiUtils::GetComboData(run, singles)) {
            // Each piece of a cut run must have a start and an end of its own.
            EXPECT_EQ(std::pair(combo.first->noteType, combo.notes.back()->noteType), std::pair(step - 1, step + 2));
            inCombos.insert(inCombos.end(), combo.notes.begin(), combo.notes.end());
        }
        EXPECT_EQ(Types(inCombos), expected);
    }
    // A run needs at least a start and an end, so a limit below two gives no combos and one line
    // in the log each time.
    for (const float unusable : {0, 1}) {
        helper.maxLengthOfComboX1 = unusable;
        EXPECT_TRUE(MidiUtils::GetGroupComboData(ChartAt({3, 3.25})).empty());
    }
    EXPECT_EQ(Logged("GetComboData: X1E 2 "), 2);
}

TEST_F(ChartTest, ChartsLoadFromThePackageTheCacheOrALocalFile) {
    for (const char* name :
         {"package/tracks/a.mid", "package/tracks/b.bin", "cached.mid", "http/local.mid", "bare.mid"}) {
        Files::WriteSafely(dataFolder / name, kTwoNotes);
    }
    Resources::Overlay(dataFolder / "package");
    const Answer loaded{3, FileStatus::Success};
    EXPECT_EQ(Load("a", ""), loaded);
    EXPECT_EQ(Load("b", "", MidiType::Local), loaded);
    // The same id is found as a .bin file only with the type Local.
    EXPECT_EQ(Load("b", ""), Answer(0, FileStatus::NotFound));
    // With the overlay gone, nothing below can come from the package.
    Resources::Overlay({});
    // The id matches a file in the data folder, so the link, where nothing is expected to answer,
    // is not needed.
    EXPECT_EQ(Load("cached", "http://127.0.0.1:1/x.mid"), loaded);
    EXPECT_EQ(Load("id", dataFolder / "http/local.mid"), loaded);
    EXPECT_EQ(Load("id", "bare.mid"), loaded);
    EXPECT_EQ(MidiHelper::NoteDatas().back()->atTime, 4);
    EXPECT_EQ(MidiHelper::NoteComboDatas().size(), 1);

    // Both files exist, but an id that holds a path or a link must not be used to reach them.
    EXPECT_EQ(Load("package/tracks/a", "http://127.0.0.1:1/x.mid"), Answer(0, FileStatus::Fail));
    EXPECT_EQ(Load("file://" + (dataFolder / "bare.mid").string(), "missing.mid"), Answer(0, FileStatus::Fail));
}

TEST_F(ChartTest, BytesGiveOneAnswerAndOneReason) {
    // Forty-eight bytes are derived: the first 32 are the key and the last 16 the initialization
    // vector.
    const Bytes secret =
        Crypto::Pbkdf2HmacSha1(Crypto::Sha256(AsBytes("phrase")), Hex("00 11 22 33 44 55 66 FF"), 1000, 48);
    const auto encrypted = [&](const Bytes& plain) {
        return Crypto::AesEncrypt(plain, std::span(secret).first(32), std::span(secret).last(16));
    };
    const Bytes content = encrypted(Song({"96 40 90 49 40  83 60 4A 40  01 4A 00  83 60 49 00"}));
    MidiHelper::GetNotesFromBytes(Record(), content, MidiType::Easy);
    EXPECT_EQ(Logged("needs the settings contentPassPhrase and contentSalt"), 1);
    Settings::Set("contentPassPhrase", "phrase");
    // The last byte is written in mixed case on purpose of the check: it must still give the salt
    // used above.
    Settings::Set("contentSalt", "00112233445566fF");

    // The song holds only notes of the Easy keys, so Hard finds none. Fifteen bytes are not a
    // whole AES block, and the type Default takes the encrypted bytes as plain MIDI and misses the
    // header.
    const std::tuple<Bytes, MidiType, Answer, const char*> cases[] = {
        {content, MidiType::Easy, {3, FileStatus::Success}, "Total: 2 Difficulty: Easy MultiCount: 1"},
        {content, MidiType::Hard, {0, FileStatus::Fail}, "[GetNotesByKes]: Total: 0 Difficulty: Hard"},
        {encrypted({}), MidiType::Easy, {0, FileStatus::Fail}, "[GetNotesByKes] Ex: MIDI file is empty"},
        {encrypted({1}), MidiType::Easy, {0, FileStatus::Exception}, "Midi Failed to Load! Not a valid midi file!"},
        {Bytes(15), MidiType::Easy, {0, FileStatus::Exception}, "damaged"},
        {content, MidiType::Default, {0, FileStatus::Exception}, "proper MIDI header"},
        {Song({"96 40 90 48 00"}), MidiType::Default, {0, FileStatus::Exception}, "[GetNotes] Ex: MidiTrack Null"},
    };
    for (const auto& [bytes, type, answer, line] : cases) {
        answers.clear();
        MidiHelper::GetNotesFromBytes(Record(), bytes, type);
        EXPECT_THAT(answers, ElementsAre(answer)) << line;
        EXPECT_EQ(Logged(line), 1) << line;
    }
    // Only the first case succeeded, so its chart is still there after six failures. Place 1 is
    // the first note after START.
    EXPECT_EQ(MidiHelper::NoteDatas().at(1)->stringIndex, 1);
}

TEST_F(ChartTest, AnExportDoesNotDriftAndAFailedOneKeepsTheOldFile) {
    std::vector<FileStatus> reports;
    const auto save = [&](const Chart& chart, const std::string& name, std::uint32_t tempo = 500000) {
        MidiUtils::ConvertToFileMidi(
            chart, name, [&](std::string, FileStatus status) { reports.push_back(status); }, 480, tempo);
    };
    Chart chart;
    for (int i = 0; i < 600; ++i)
        chart.push_back(std::make_shared<NoteData>(NoteData{.atTime = 3 + i * 0.3342f, .noteKey = 13}));
    save(chart, "song.mid");
    const Bytes written = Files::Read(dataFolder / "song.mid").value();
    const Smf::MidiFile file = Smf::MidiFileReader::FromBytes(written);
    EXPECT_EQ(file.Format(), Smf::MidiFormat::MultiTrack);
    EXPECT_EQ(file.Tracks()[1].Messages[599]->PrettyString(), "NoteOn: 0 13 1");
    // A tick is about 1.04 ms here and a gap of 0.3342 s is 320.83 ticks. Rounding each gap by
    // itself would add up to about 0.1 s over 599 gaps; the tolerance allows roughly half a tick.
    EXPECT_NEAR(file.Duration, chart.back()->atTime, 0.0006);
    for (const auto& track : file.Tracks()) EXPECT_EQ(track.Messages.back()->PrettyString(), "EndOfTrack");

    // Each of these four calls must both throw and report, and leave the old file as it was: notes
    // out of order, a key beyond a byte, a name that leaves the folder, and the tempo below.
    EXPECT_ANY_THROW(save({chart[1], chart[0]}, "song.mid"));
    EXPECT_ANY_THROW(save({std::make_shared<NoteData>(NoteData{.noteKey = 256})}, "song.mid"));
    EXPECT_ANY_THROW(save({}, "../song.mid"));
    // MIDI stores the tempo in three bytes, so 1 << 24 is one more than fits.
    EXPECT_ANY_THROW(save({}, "song.mid", 1 << 24));
    EXPECT_EQ(Files::Read(dataFolder / "song.mid"), written);
    using enum FileStatus;
    EXPECT_THAT(reports, ElementsAre(Success, Exception, Exception, Exception, Fail));
}

TEST_F(ChartTest, PointsFollowDensityAndCombos) {
    std::shared_ptr<MidiData> song;
    // The chart is handed in directly, so the empty song file of the stage does not matter.
    helper.StartRoutine(MidiHelper::CaculateMidiData(
        Stage("a", {}), [&](auto result) { song = result; }, Example()));
    RunFrames();
    ASSERT_TRUE(song);
    EXPECT_NEAR(song->totalPoint, 7278.3, 0.1);
    EXPECT_THAT(song->log, testing::EndsWith("\nNotes:\t13 notes\nMinDelta:\t200 ms\nX1=2\t [5-2]\nX4=1\t [4]\n"
                                             "Duration:\t8 s\nNotePerLength:\t1.6 notes/s\n"));
}

TEST_F(ChartTest, TheRankingWaitsForEachSongAndLeavesOutTheUnusable) {
    // Left out are the stage without an id, the one whose bytes are no MIDI file and the one whose
    // only note comes at 0 s, too early to be kept.
    const RoutineHandle ranking = MidiHelper::AnalysicMidi(MidiHelper::Stages{
        Stage("dense", Song({"96 40 90 48 40  78 48 40"})), Stage("calm", kTwoNotes), Stage("", kTwoNotes),
        Stage("broken", {1}), Stage("short", Song({"00 90 48 40"})), Stage("twin", kTwoNotes)});
    ASSERT_TRUE(AwaitThreads([&] { return !ranking.IsRunning(); }));
    // A call without stages must leave the finished ranking alone.
    MidiHelper::AnalysicMidi(std::nullopt);

    std::vector<std::string> levels;
    for (const auto& song : MidiHelper::MidiLevelDatas) levels.push_back(song->id + std::to_string(song->level));
    // The songs keep the order given, while the levels count up from the calmest. The last two
    // share one song, and the earlier of them gets the lower level.
    EXPECT_THAT(levels, ElementsAre("dense2", "calm0", "twin1"));
    EXPECT_EQ(Logged("CaculateMidiDifficult: "), 2);
    // Three notes, START included, over 4 s give the 0.750 in this row.
    EXPECT_THAT(MidiHelper::RankingTable(), HasSubstr("\t00\t1.000\t01.0\t10.6\t004\t003\t0.750\tcalm\n"));
}

}  // namespace
}  // namespace kb
