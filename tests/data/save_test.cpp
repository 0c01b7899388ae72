/*
 * Checks how a saved profile is written, read back, mended and protected, by driving the data
 * layer against real files in a test folder. Most tests follow one path: boot, change the live
 * records, save, spoil the file or the disk, then boot again through CrashAndBoot, which reloads
 * from what was stored. DamageAndBoot wraps that path for damaged values, while Number, Saved and
 * Loaded reach one numeric member by its stored name before and after the load. Logged counts add
 * up over the boots of one test, so expectations on them are running totals. Disk failures and
 * delays come from hooks installed through Files, which stay in force until another hook or an
 * empty one replaces them.
 */
#include <climits>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <thread>

#include "data/data_fixture.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "foundation/files/file_extend.h"
#include "foundation/records/nrbf.h"
#include "foundation/records/record_json.h"
#include "match/game_state_manager.h"
#include "match/progress/coin_manager.h"
#include "support/most_values.h"

namespace kb {
namespace {

class SaveTest : public DataTest {
protected:
    // Saves, lets `damage` change the file as a damaged disk would, and boots on it.
    void DamageAndBoot(const std::function<void(GameData&)>& damage);
};

// The fixtures hold one profile, as independent MS-NRBF writers stored it: with member types, without them, and with
// the root's members reordered, two of them missing and some of every other kind added. "save_peer.gd" was written by
// another runtime's own serialiser from the declarations in nrbf_peer/, which also reads back what we write.
Bytes Fixture(const char* name) { return Files::Read(FilePath(KNOCKABOUT_FIXTURES) / name).value(); }

// Starts from an empty pointer and lets the reader build the whole graph behind it. A malformed
// stream leaves as a std::runtime_error, which callers either catch or let fail the test.
std::shared_ptr<GameData> Decode(const Bytes& stream) {
    std::shared_ptr<GameData> data;
    Nrbf::Read(stream, ValueRef::To(data));
    return data;
}

// Turns a whole graph into text, so two separately decoded copies can be compared by content
// although their pointers differ.
template <class T>
std::string AsJson(T& record) {
    return RecordJson::Write(ValueRef::To(record));
}

void SaveTest::DamageAndBoot(const std::function<void(GameData&)>& damage) {
    // The read that follows needs the file in place as soon as this returns, and the values of the
    // current session are what `damage` then changes.
    DataManager::Save(false);
    auto saved = Decode(Files::Read(SavePath()).value());
    damage(*saved);
    // Only values change here. The graph is written out again as a well-formed stream, so the next
    // boot gets past the decoder and reaches the checks on the values themselves.
    Files::WriteSafely(SavePath(), Nrbf::Write(ValueRef::To(saved)));
    CrashAndBoot();
}

TEST_F(SaveTest, ReadsWhatAnotherWriterStored) {
    for (const char* name : {"save_peer.gd", "save_typed.gd", "save_untyped.gd", "save_other_version.gd"}) {
        SCOPED_TRACE(name);
        auto data = Decode(Fixture(name));
        // The last letter takes two bytes in UTF-8, so a reader that mixed up characters and bytes
        // would fail here.
        EXPECT_EQ(data->user->name, "Zoë");
        EXPECT_EQ(data->user->countryCode(), "VN");
        // Five thousand million does not fit in 32 bits, so this also shows that the member is
        // read at its full 64-bit width.
        EXPECT_EQ(data->user->totalTimePlay(), 5'000'000'000);
        EXPECT_EQ(data->user->totalCoin(), 1234);
        EXPECT_EQ(data->user->lastTimeUpdate(), DateTime::From(2021, 3, 4, 15, 16, 17));
        EXPECT_EQ(data->user->updateData()->winCount, 17.5f);
        EXPECT_EQ(data->user->updateData()->buffShieldCount(), 5);
        // This is the one value in which the fixtures differ: 8 in save_other_version.gd and 3 in
        // the other three.
        EXPECT_EQ(data->config->pushLocal, name == std::string("save_other_version.gd") ? 8 : 3);
        ASSERT_EQ(data->characters.size(), 3u);
        EXPECT_EQ(data->characters[2]->unlockPay, 1);
        const StageData& stage = *data->stages.at(0);
        EXPECT_EQ(stage.midiType, MidiType::Hard);
        EXPECT_EQ(stage.mp3Urls(), std::vector<std::string>(2, "tracks/one.mp3"));
        EXPECT_EQ(stage.soundsUrl().at(0), (std::vector<std::string>{"tracks/one.mp3", "b"}));

        // Writes the decoded graph, reads that back and compares the two, so a member lost or
        // altered by the writer shows up even if no line above looks at it.
        auto again = Decode(Nrbf::Write(ValueRef::To(data)));
        EXPECT_EQ(AsJson(again), AsJson(data));
    }
}

TEST_F(SaveTest, NamesTheMembersAsAnotherWriterDoes) {
    const Bytes stream = Fixture("save_peer.gd");
    // Builds the bytes that a class description has in the stream: the stored class name, the
    // member count as four little-endian bytes, then each member name behind a length byte, so
    // that "coin" becomes a byte 4 and its four letters. Searching for the run as a whole means
    // that a renamed, added, missing or reordered member breaks the match. The count must stay
    // below 256 and each name below 128 characters, since one byte is written for each.
    const auto expectNames = [&]<class T>(T record) {
        Members members;
        record.ListMembers(members);
        std::string names(T::kStoredName.name);
        names += {static_cast<char>(members.all.size()), 0, 0, 0};
        for (const auto& member : members.all) (names += static_cast<char>(member.name.size())) += member.name;
        EXPECT_NE(AsText(stream).find(names), std::string_view::npos) << T::kStoredName.name;
    };
    // The tuple serves only to supply one default record of each type, and the fold calls the
    // check once for each.
    std::apply([&](auto... records) { (expectNames(records), ...); },
               std::tuple<GameData, GameConfig, UserData, UserUpdateData, StageData, TrackData, ItemSave>());
}

TEST_F(SaveTest, EveryTruncationIsRefusedAndKept) {
    GameData data = *Decode(Fixture("save_typed.gd"));
    const FilePath aside = dataFolder / "GameData.gd.bad";
    // Both our own output and the peer's are cut, since the two writers may lay out the same
    // profile differently.
    for (const Bytes& whole : {Nrbf::Write(ValueRef::To(data)), Fixture("save_peer.gd")}) {
        // Starts at 0, the empty file, and stops one byte short of the whole, which would be
        // readable.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // The temporary stream closes at the end of this statement, so the cut bytes are in
            // the file before the load on the next line.
            std::ofstream(SavePath(), std::ios::binary) << AsText(whole).substr(0, length);
            ASSERT_FALSE(FileExtend::LoadData<GameData>("GameData")) << length;
            ASSERT_EQ(Files::ReadText(aside), AsText(whole).substr(0, length));
            // The name must be free for the next length. With the old file still there, the next
            // one would be set aside as ".bad2" and the check above would read the wrong bytes.
            std::filesystem::remove(aside);
        }
    }
}

TEST_F(SaveTest, DamageGivesARecordOrAnError) {
    const Bytes whole = Fixture("save_other_version.gd");
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = whole;
        // Changes one to four bytes, and odd rounds write 0x7F where even rounds write a random
        // value. Round 6 makes 3 random changes, as 6 % 4 is 2 and the loop includes it; round 7
        // writes 0x7F 4 times. Two picks may hit the same byte.
        for (int i = 0; i <= round % 4; ++i) GameRandom().Pick(damaged) = round % 2 ? 0x7F : GameRandom().Range(0, 256);
        try {
            Decode(damaged);
        } catch (const std::runtime_error&) {
            // A change inside a plain value can still decode, so a round without an error is fine.
            // An exception of another type is not caught and fails the test.
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(SaveTest, ASmallFileCannotAskForAHugeOrDeepGraph) {
    // The length is passed because the text contains zero bytes: without it the string would end
    // at the first byte and the header would be empty.
    const std::string header("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0", 17);
    // Copies the bytes of the int as they lie in memory, which matches the little-endian numbers
    // of the format on a little-endian machine.
    const auto number = [](int value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    // Wraps a body in the header and the end record (octal 13, byte 11) and returns the reader's
    // message, or an empty text if the stream was accepted.
    const auto problem = [&](const std::string& body) -> std::string {
        std::vector<std::shared_ptr<ItemSave>> list;
        try {
            Nrbf::Read(AsBytes(header + body + '\13'), ValueRef::To(list));
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
        return "";
    };
    // A list whose backing array is filled by a single record meaning "this many nulls". The
    // escapes are octal, so \41 is 33, the length of the type name. The stream takes 92 bytes with
    // its header and end whatever the size is, which lets it claim two thousand million entries.
    const auto listOfNulls = [&](int size) {
        return "\2" + number(1) + "\41System.Collections.Generic.List`1" + number(2) + "\6_items\5_size" + "\20" +
               number(2) + number(size) + "\16" + number(size) + number(size);
    };
    // The same layout with a believable size is accepted, so the refusal below is due to the size
    // and not to a mistake in the hand-made bytes.
    EXPECT_EQ(problem(listOfNulls(3)), "");
    EXPECT_EQ(problem(listOfNulls(2'000'000'000)), "the stream describes far more than its size can hold");
    std::string nested;
    // Each array has one element, which is the next array. The 99,999 levels take 9 bytes each,
    // about 900 KB, so the stream is large enough for what it claims and it is the depth that has
    // to stop it.
    for (int id = 1; id < 100'000; ++id) nested += "\20" + number(id) + number(1);
    EXPECT_EQ(problem(nested), "objects are nested too deeply");
    // The only element refers to object 9, but the stream defines just object 1.
    EXPECT_EQ(problem("\20" + number(1) + number(1) + "\11" + number(9)), "a reference leads nowhere");
}

// A number member of a record, by its stored name, as a double.
class Number {
public:
    // Keeps a reference into the record and no copy, so the record must outlive this object. The
    // name must be one that ListMembers gives, since the result of Find is used unchecked.
    template <class R>
    Number(R& record, std::string_view name) {
        Members members;
        record.ListMembers(members);
        value = members.Find(name)->value;
    }
    double Get() const {
        switch (value.type->kind) {
            case ValueType::Kind::Long:
                // A double holds whole numbers exactly only up to 2^53, and larger ones may be
                // rounded. The limit of 9e18 survives, as it is a 45-bit odd number times a power
                // of two, so comparing it for equality works.
                return static_cast<double>(value.As<std::int64_t>());
            case ValueType::Kind::Float:
                return value.As<float>();
            case ValueType::Kind::Double:
                return value.As<double>();
            default:
                // Any kind not named above is read as an int, so only members stored as an int may
                // get here.
                return value.As<int>();
        }
    }
    // Const because it writes through to the record and leaves this object as it was. The casts to
    // whole numbers drop a fraction and are undefined for NaN, an infinity or a value beyond the
    // type, so such damage belongs only on float and double members.
    void Set(double number) const {
        switch (value.type->kind) {
            case ValueType::Kind::Long:
                value.As<std::int64_t>() = static_cast<std::int64_t>(number);
                break;
            case ValueType::Kind::Float:
                value.As<float>() = static_cast<float>(number);
                break;
            case ValueType::Kind::Double:
                value.As<double>() = number;
                break;
            default:
                value.As<int>() = static_cast<int>(number);
        }
    }
    // The most that its type can hold.
    void SetToMost() const { SetToItsMost(value); }

private:
    ValueRef value;
};

TEST_F(SaveTest, ValuesReadFromASaveAreHeldToTheirValidRanges) {
    Boot();
    // These three valid values are planted beside the damaged ones, to show at the end that
    // mending a number leaves its neighbours alone.
    DataManager::UserData()->name = "Mo";
    DataManager::CurrentStage()->score = 12;
    DataManager::CharacterDatas()->list[2]->isUnlocked = true;
    DataManager::Save(false);

    auto saved = Decode(Files::Read(SavePath()).value());
    // After the load the stages and characters are looked up in the catalogs, so their ids are
    // noted now from the positions that are about to be damaged.
    const std::string stageId = saved->stages.at(0)->id, characterId = saved->characters.at(1)->id;
    // `damaged` goes into the file and `held` is what the game must have after the load: a process
    // of 250 comes back as 100, a playCount of -3.5 as 0. Each row must be out of range, because
    // the log is later expected to hold one line per row.
    const struct {
        const char* record;
        const char* member;
        double damaged, held;
    } cases[] = {{"user", "coin", -5000, 0},
                 {"user", "totalCoinEarn", -1, 0},
                 {"user", "totalCoinSpend", INT_MIN, 0},
                 {"user", "diamond", -3, 0},
                 {"user", "totalDiamondEarn", -3, 0},
                 {"user", "totalDiamondSpend", -3, 0},
                 {"user", "totalStarSpend", -4, 0},
                 {"user", "_totalPurchased", -2, 0},
                 {"user", "_totalAdBanner", -1, 0},
                 {"user", "UserAnalysic+_totalPlay", -5, 0},
                 {"progress", "level", -2, 0},
                 {"progress", "playCount", -3.5, 0},
                 {"progress", "_buffHealthCount", -2, 0},
                 {"stage", "star", -3, 0},
                 {"stage", "process", 250, 100},
                 {"stage", "accurate", -1, 0},
                 {"stage", "totalPlay", -1, 0},
                 {"stage", "totalTimePlay", -8, 0},
                 {"stage", "count", -6, 0},
                 {"stage", "unlockPay", -1, 0},
                 {"character", "count", -4, 0},
                 {"character", "unlockPay", -1, 0}};
    // With `live` false it reaches into the decoded save, and with `live` true into the catalogs
    // for a stage or a character. The profile and its progression are taken from `data` in both
    // cases.
    const auto number = [&](std::string_view record, const char* member, const GameData& data, bool live) {
        if (record == "user") return Number(*data.user, member);
        if (record == "progress") return Number(*data.user->updateData(), member);
        if (record == "character") {
            return live ? Number(*DataManager::CharacterDatas()->GetById(characterId), member)
                        : Number(*data.characters.at(1), member);
        }
        return live ? Number(*DataManager::StageDatas()->GetById(stageId), member) : Number(*data.stages.at(0), member);
    };
    for (const auto& row : cases) number(row.record, row.member, *saved, false).Set(row.damaged);
    Files::WriteSafely(SavePath(), Nrbf::Write(ValueRef::To(saved)));

    CrashAndBoot();
    for (const auto& row : cases) {
        EXPECT_EQ(number(row.record, row.member, *DataManager::gameData, true).Get(), row.held)
            << row.record << " " << row.member;
    }
    EXPECT_EQ(Logged("out of range"), std::ssize(cases));
    EXPECT_EQ(Logged("coin -5000 is out of range"), 1);
    EXPECT_EQ(DataManager::UserData()->name, "Mo");
    EXPECT_EQ(DataManager::CurrentStage()->score, 12);
    EXPECT_TRUE(DataManager::CharacterDatas()->GetById(characterId)->isUnlocked);
    EXPECT_EQ(DataManager::UserData()->totalStar(), 0);
    // Values out of range are mended in place. The file is not treated as unreadable, so it is not
    // set aside.
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "GameData.gd.bad"));

    // Stores the mended values. The boot after it finds nothing to mend, so the running total of
    // log lines stays the same.
    DataManager::Save(false);
    CrashAndBoot();
    EXPECT_EQ(Logged("out of range"), std::ssize(cases)) << "logged once, and mended by the next save";
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The most of a counter of each type: past 2^24 a float no longer counts in ones, past 2^53 a double, and the whole
// numbers leave room below their type's most for what a match adds.
constexpr double kFloatMost = 16'777'216, kDoubleMost = 9'007'199'254'740'992;
// Both are exact as doubles, so they can be compared for equality. The first leaves 147,483,647
// below the most of an int, the second about 2.2e17 below the most of a 64-bit number.
constexpr double kIntMost = 2'000'000'000, kLongMost = 9'000'000'000'000'000'000.0;

// A number of the profile ("user"), the progression ("progress"), the first saved stage or the first saved character.
Number Saved(GameData& data, std::string_view record, const char* member) {
    if (record == "user") return Number(*data.user, member);
    if (record == "progress") return Number(*data.user->updateData(), member);
    if (record == "stage") return Number(*data.stages.at(0), member);
    return Number(*data.characters.at(0), member);
}

// The same number after the load, where it lives in the catalogs.
Number Loaded(std::string_view record, const char* member, const std::string& stageId, const std::string& characterId) {
    if (record == "stage") return Number(*DataManager::StageDatas()->GetById(stageId), member);
    if (record == "character") return Number(*DataManager::CharacterDatas()->GetById(characterId), member);
    // The profile and the progression stay in gameData itself, so the lookup used on the decoded
    // save works for them after the load as well.
    return Saved(*DataManager::gameData, record, member);
}

// The merge places them by their saved indices, and logs and drops one that fits nowhere.
TEST_F(SaveTest, SavedStagesThatTheCatalogLacksKeepTheirOrderAndOnlyWhatTheMergeKeepsIsHeld) {
    Boot();
    // Taken before the damage, because the indices below are chosen relative to the end of the
    // catalog.
    const int size = static_cast<int>(DataManager::StageDatas()->list.size());
    DamageAndBoot([&](GameData& saved) {
        // With a catalog of 10 stages, a, b and c ask for 10, 11 and 12 and follow on directly,
        // "far" asks for 15 and would leave a gap, and "before" asks for -1. Only the first three
        // can be placed.
        for (const auto& [id, index] :
             {std::pair("a", size), {"b", size + 1}, {"c", size + 2}, {"far", size + 5}, {"before", -1}}) {
            StageData& stage = *saved.stages.emplace_back(std::make_shared<StageData>());
            stage.id = id;
            stage.isUnlocked = true;
            stage.index = index;
            // Out of range on all five, so the number of log lines tells which stages were
            // checked: three, and not the two that the merge dropped.
            stage.totalPlay = -1;
        }
    });
    const auto ids = [] {
        std::vector<std::string> kept;
        for (const auto& stage : DataManager::StageDatas()->list) kept.push_back(stage->id);
        return kept;
    };
    // Each launch loads what the one before it saved, so a stage that drifted, doubled or vanished
    // on reloading would show by the third.
    for (int launch = 0; launch < 3; ++launch) {
        const std::vector<std::string> kept = ids();
        EXPECT_EQ(std::ssize(kept), size + 3);
        EXPECT_EQ(std::vector(kept.begin() + size, kept.end()), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(DataManager::StageDatas()->GetById("c")->index, size + 2);
        EXPECT_EQ(DataManager::StageDatas()->GetById("a")->totalPlay, 0);
        DataManager::Save(false);
        CrashAndBoot();
    }
    // Still one line each for "far" and "before" after all the launches: a dropped stage is not
    // written again, so it is not reported again.
    EXPECT_EQ(Logged("has no place at index"), 2);
    EXPECT_EQ(Logged("The saved stage far has no place at index " + std::to_string(size + 5)), 1);
    EXPECT_EQ(Logged("out of range"), 3) << "the three stages that the merge kept, once";
}

TEST_F(SaveTest, EveryFloatOfTheSaveIsHeldAndNotANumberOrAnInfinityTakesTheLeast) {
    // A value that is not finite goes to the least of its range, even positive infinity, while a
    // finite one that is too large, like 1e30, goes to the most. _scaleCoin differs: a finite 2.5
    // becomes 1 and not an upper end, while 1.5 is kept.
    const struct {
        const char* record;
        const char* member;
        double damaged, held;
    } cases[] = {{"progress", "winCount", kNaN, -kFloatMost},
                 {"progress", "winCount", kInfinity, -kFloatMost},
                 {"progress", "winCount", -kInfinity, -kFloatMost},
                 {"progress", "winCount", 1e30, kFloatMost},
                 {"progress", "winCount", -2.5, -2.5},
                 {"progress", "playCount", kNaN, 0},
                 {"progress", "playCount", kInfinity, 0},
                 {"progress", "playCount", 1e30, kFloatMost},
                 {"user", "latencyUser", kNaN, 0},
                 {"user", "latencyUser", -kInfinity, 0},
                 {"user", "latencyUser", 1e30, kFloatMost},
                 {"user", "limitedPassTimeCountDown", kNaN, 0},
                 {"user", "limitedPassTimeCountDown", kInfinity, 0},
                 {"user", "limitedPassTimeCountDown", 1e300, kDoubleMost},
                 {"user", "_scaleCoin", kNaN, 1},
                 {"user", "_scaleCoin", kInfinity, 1},
                 {"user", "_scaleCoin", 2.5, 1},
                 {"user", "_scaleCoin", 1.5, 1.5}};
    Boot();
    int logged = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.record, row.member, row.damaged));
        // Saves the session that the previous row left mended, so each boot meets just the one
        // damaged number of its own row.
        DamageAndBoot([&](GameData& saved) { Saved(saved, row.record, row.member).Set(row.damaged); });
        EXPECT_EQ(Saved(*DataManager::gameData, row.record, row.member).Get(), row.held);
        // NaN compares unequal to everything, itself included, so the NaN rows count as well. Only
        // the two rows whose value is kept, -2.5 and 1.5, add no line.
        if (row.damaged != row.held) ++logged;
        EXPECT_EQ(Logged("out of range"), logged);
        // The rivals are fitted to it.
        EXPECT_TRUE(std::isfinite(DataManager::CoreConfig()->GetWinRate()));
    }
}

TEST_F(SaveTest, CountersAreHeldWithRoomForWhatPlayAddsAndAdditionsSaturate) {
    const struct {
        const char* record;
        const char* member;
        double held;
    } cases[] = {{"user", "coin", kIntMost},
                 {"user", "totalCoinEarn", kIntMost},
                 {"user", "totalCoinSpend", kIntMost},
                 {"user", "diamond", kIntMost},
                 {"user", "totalDiamondEarn", kIntMost},
                 {"user", "totalDiamondSpend", kIntMost},
                 {"user", "star", kIntMost},
                 {"user", "totalStarEarn", kIntMost},
                 {"user", "totalStarSpend", kIntMost},
                 {"user", "_totalPurchased", kIntMost},
                 {"user", "_totalAdBanner", kLongMost},
                 {"user", "UserAnalysic+_session", kIntMost},
                 {"user", "UserAnalysic+_totalPlay", kLongMost},
                 {"user", "UserAnalysic+_totalTimePlay", kLongMost},
                 {"user", "UserAnalysic+_totalAdInterstitial", kLongMost},
                 {"user", "UserAnalysic+_totalAdRewarded", kLongMost},
                 {"progress", "level", kIntMost},
                 {"progress", "winStreak", kIntMost},
                 {"progress", "rankPointsEarn", kIntMost},
                 {"progress", "playCount", kFloatMost},
                 {"progress", "winCount", kFloatMost},
                 {"progress", "_buffHealthCount", kIntMost},
                 {"progress", "_buffDamageCount", kIntMost},
                 {"progress", "_buffWeaponCount", kIntMost},
                 {"progress", "_buffShieldCount", kIntMost},
                 {"stage", "totalPlay", kIntMost},
                 {"stage", "star", kIntMost},
                 {"stage", "process", 100},
                 {"stage", "score", kIntMost},
                 {"stage", "accurate", 100},
                 {"stage", "combo", kIntMost},
                 {"stage", "totalTimePlay", kLongMost},
                 {"stage", "totalRestart", kIntMost},
                 {"stage", "totalPass", kIntMost},
                 {"stage", "totalFail", kIntMost},
                 {"stage", "totalComplete", kIntMost},
                 {"stage", "count", kIntMost},
                 {"stage", "unlockPay", kIntMost},
                 {"character", "count", kIntMost},
                 {"character", "unlockPay", kIntMost}};
    Boot();
    const std::string stageId = DataManager::CurrentStage()->id, characterId = DataManager::CurrentCharacter()->id;
    DamageAndBoot([&](GameData& saved) {
        // All the counters are damaged in one save, so the limits are also shown not to disturb
        // one another.
        for (const auto& row : cases) Saved(saved, row.record, row.member).SetToMost();
    });
    for (const auto& row : cases) {
        EXPECT_EQ(Loaded(row.record, row.member, stageId, characterId).Get(), row.held) << row.member;
    }
    EXPECT_EQ(Logged("out of range"), std::ssize(cases));

    // What a result adds saturates, and a losing streak is held as a winning one is.
    UserUpdateData& progress = *DataManager::UserUpdateData();
    // The counters stand at their limits, so an unguarded addition of this win would carry them
    // past.
    DataManager::CoreConfig()->CalculateResult(GameModeType::TheOne, true);
    EXPECT_EQ(progress.winStreak, kIntMost);
    EXPECT_EQ(progress.rankPointsEarn, kIntMost);
    EXPECT_EQ(progress.playCount, kFloatMost);
    EXPECT_EQ(progress.winCount, kFloatMost);
    // A sum that wrapped around would come out negative.
    EXPECT_GT(DataManager::CoreConfig()->GetCurrentRankPoints(), 0);
    // A losing streak is a negative number, so the loss below has to stop at the lower limit.
    progress.winStreak = -static_cast<int>(kIntMost);
    DataManager::CoreConfig()->CalculateResult(GameModeType::TheOne, false);
    EXPECT_EQ(progress.winStreak, -kIntMost);
    // One loss takes winCount from the upper limit to the lower one, so what a result adds at this
    // streak is far more than one and must be held in both directions.
    EXPECT_EQ(progress.winCount, -kFloatMost);

    DataManager::Save(false);
    CrashAndBoot();
    EXPECT_EQ(Logged("out of range"), std::ssize(cases)) << "nothing that play added is out of range";
}

TEST_F(SaveTest, LevelZeroIsALevel) {
    Boot();
    // Zero must pass without a log line, the one above the lowest valid level is kept too, and
    // only -2 is mended, which gives the single line expected at the end.
    for (const auto& [damaged, held] : {std::pair(0, 0), {-2, 0}, {1, 1}}) {
        DamageAndBoot([&](GameData& saved) { saved.user->updateData()->level = damaged; });
        EXPECT_EQ(DataManager::UserUpdateData()->level, held) << damaged;
        EXPECT_EQ(CoinManager::CoinUpgrade(), 50 * held) << damaged;
    }
    EXPECT_EQ(Logged("out of range"), 1);
}

TEST_F(SaveTest, AFailedSaveLeavesTheOldOne) {
    using Step = Files::WriteStep;
    Boot();
    DataManager::UserData()->SetTotalCoin(10);
    DataManager::Save(true);
    Files::WaitForWrites();
    // Each round makes a different step of the write fail. Even a failed rename, the last of them,
    // must leave the previous file whole.
    for (const Step step : {Step::Open, Step::Write, Step::Flush, Step::Rename}) {
        // Counted before the attempt, so that a failed save which still reported success would
        // raise the number.
        const int successes = Logged("SaveData in");
        DataManager::UserData()->SetTotalCoin(99);
        Files::InjectFailures([step](Step now, const FilePath&) { return now == step; });
        DataManager::Save(true);
        // The write may still be under way when Save returns. Lifting the failure before it has
        // ended could let the save succeed.
        Files::WaitForWrites();
        Files::InjectFailures({});
        EXPECT_EQ(Logged("SaveData in"), successes);
        // The 99 exists only in memory, so the 10 found after this boot can come only from the old
        // file.
        CrashAndBoot();
        EXPECT_EQ(DataManager::UserData()->totalCoin(), 10);
    }
    EXPECT_EQ(Logged("SaveCloud Done!"), 0);
}

// A disk whose flush of the save waits until the test lets it go on, and that notes the coins of each save it stores.
class HeldDisk {
public:
    explicit HeldDisk(FilePath save) : save(std::move(save)) {
        // The hook returns false on every path, so it delays and watches but makes no step fail.
        // It holds a pointer to this object, which is why the destructor has to remove it.
        Files::InjectFailures([this](Files::WriteStep step, const FilePath& path) {
            if (path != this->save) return false;
            std::unique_lock lock(mutex);
            if (step == Files::WriteStep::Rename) {
                // At the rename the new content is still in the temporary file beside the save, so
                // that is where its coins are read.
                auto stored = Decode(Files::Read(this->save.string() + ".tmp").value());
                written.push_back(stored->user->totalCoin());
            }
            if (step != Files::WriteStep::Flush) return false;
            waiting = true;
            changed.notify_all();
            // The wait gives up the mutex, so IsWaiting and Release can get in from the test's
            // thread. The limit of 2 seconds keeps a game that did block on the disk from hanging
            // the test for good. Once released is set it stays set, and later flushes pass
            // straight through.
            changed.wait_for(lock, std::chrono::seconds(2), [this] { return released; });
            waiting = false;
            return false;
        });
    }
    ~HeldDisk() { Files::InjectFailures({}); }

    bool IsWaiting() {
        std::unique_lock lock(mutex);
        // Waits for the writer to arrive at the flush, but for no more than 5 seconds, so a save
        // that never starts gives false and not a hang.
        return changed.wait_for(lock, std::chrono::seconds(5), [this] { return waiting; });
    }
    void Release() {
        const std::scoped_lock lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::vector<int> Written() {
        const std::scoped_lock lock(mutex);
        return written;
    }

private:
    const FilePath save;
    // Guards the three members below it that change, since the hook runs on the thread that writes
    // and the other methods on the test's.
    std::mutex mutex;
    std::condition_variable changed;
    bool waiting = false, released = false;
    std::vector<int> written;
};

TEST_F(SaveTest, TheSaveNeverHoldsAFrameAndKeepsTheLastAskedForInOrder) {
    Boot();
    HeldDisk disk(SavePath());
    for (const int coins : {1, 2, 3, 4, 5}) {
        DataManager::UserData()->SetTotalCoin(coins);
        DataManager::Save(true);
        // The first write must have begun before the next save is asked for. Otherwise 1 could
        // itself give way to a later save, and the order checked below would depend on timing.
        if (coins == 1) {
            EXPECT_TRUE(disk.IsWaiting()) << "the frame waited for the disk";
        }
        RunFrames();
    }
    EXPECT_TRUE(disk.IsWaiting());
    // The rename comes after the flush, so nothing can have been stored while the flush is held.
    EXPECT_TRUE(disk.Written().empty());
    disk.Release();
    Files::WaitForWrites();
    // Save 1 was already being written and is finished. 2, 3 and 4 were replaced while they
    // waited, so only 5 follows.
    EXPECT_EQ(disk.Written(), (std::vector{1, 5})) << "the saves that had not begun gave way to the last";
    EXPECT_EQ(Logged("SaveData in"), 5) << "each save hears that it is on disk";
    CrashAndBoot();
    EXPECT_EQ(DataManager::UserData()->totalCoin(), 5);
}

TEST_F(SaveTest, APauseAndAQuitReturnOnlyOnceTheSaveIsOnDisk) {
    Boot();
    // Reads whatever lies at the path at this very moment, with no wait for pending writes, as
    // that would hide a pause that returned too early.
    const auto onDisk = [&] {
        std::ifstream file(SavePath(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        return Decode(Bytes(bytes.begin(), bytes.end()))->user->totalCoin();
    };
    // Slow, as a disk whose flush takes a while.
    Files::InjectFailures([&](Files::WriteStep step, const FilePath&) {
        // Long enough that a pause or a quit which did not wait would return first, and the check
        // after it would find no 7, or still the 7 in place of the 8.
        if (step == Files::WriteStep::Flush) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return false;
    });
    DataManager::UserData()->SetTotalCoin(7);
    scene->PauseApp(true);
    EXPECT_EQ(onDisk(), 7);
    scene->PauseApp(false);
    DataManager::UserData()->SetTotalCoin(8);
    scene->QuitApp();
    EXPECT_EQ(onDisk(), 8);
}

TEST_F(SaveTest, UnreadableSavesSurviveLaterOnes) {
    // Not a stream at all, so the boot sets it aside as the first ".bad" file.
    Files::WriteSafely(SavePath(), "first");
    Boot();
    TrackData other;
    // A well-formed stream whose root is another type. It is as unreadable for a GameData as the
    // text was, and it needs a second name, since the first is taken.
    FileExtend::SaveData("GameData", other);
    CrashAndBoot();
    DataManager::Save(true);
    EXPECT_EQ(Files::ReadText(dataFolder / "GameData.gd.bad"), "first");
    EXPECT_EQ(Files::Read(dataFolder / "GameData.gd.bad2"), Nrbf::Write(ValueRef::To(other)));
    EXPECT_TRUE(FileExtend::LoadData<GameData>("GameData"));
}

TEST_F(SaveTest, ASaveThatCannotBeReadIsNotDamageAndStopsTheGame) {
    // Each way makes the file impossible to open or read while its content stays intact, and
    // `undo` brings back the same file, so the old progress can be checked afterwards.
    const struct {
        const char* how;
        const char* reason;  // As the system says it.
        std::function<void(const FilePath&)> makeUnreadable, undo;
    } ways[] = {
        {"a folder in its place", "Is a directory",
         [](const FilePath& path) {
             std::filesystem::rename(path, path.string() + ".kept");
             std::filesystem::create_directory(path);
         },
         [](const FilePath& path) {
             std::filesystem::remove(path);
             std::filesystem::rename(path.string() + ".kept", path);
         }},
        {"no permission to read it", "Permission denied",
         [](const FilePath& path) {
             // The hook answers with an error number, or 0 to let a read go on. It copies the path
             // because it is called long after this function has returned.
             Files::InjectReadFailures([path](const FilePath& read) { return read == path ? EACCES : 0; });
         },
         [](const FilePath&) { Files::InjectReadFailures({}); }},
    };
    Boot();
    DataManager::UserData()->SetTotalCoin(10);
    DataManager::Save(false);
    Files::WaitForWrites();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.makeUnreadable(SavePath());
        CrashAndBoot();
        const std::string reason = fmt::format("{} cannot be read: {}", SavePath().string(), way.reason);
        EXPECT_EQ(scene->Failure(), reason);
        EXPECT_TRUE(scene->IsQuitRequested());
        // A new game would sooner or later be saved over progress that is only out of reach for
        // the moment, so the boot has to stop without creating one.
        EXPECT_FALSE(DataManager::gameData) << "no new game begins";
        EXPECT_EQ(Logged(reason), 1);
        EXPECT_TRUE(std::filesystem::exists(SavePath()));
        // Setting the file aside is meant for content that cannot be decoded, and here no content
        // was read.
        EXPECT_FALSE(std::filesystem::exists(dataFolder / "GameData.gd.bad"));
        way.undo(SavePath());
        CrashAndBoot();
        EXPECT_EQ(DataManager::UserData()->totalCoin(), 10);
    }
}

TEST_F(SaveTest, ProgressComesBackAndSettingsDoNot) {
    Boot();
    EXPECT_TRUE(DataManager::IsFirstTime);
    EXPECT_EQ(DataManager::UserData()->session(), 1);
    std::vector<std::shared_ptr<ItemData>> items;  // Every weapon, then every character.
    items.insert(items.end(), DataManager::WeaponDatas()->list.begin(), DataManager::WeaponDatas()->list.end());
    items.insert(items.end(), DataManager::CharacterDatas()->list.begin(), DataManager::CharacterDatas()->list.end());
    EXPECT_EQ(DataManager::ItemDatas(), items);
    const auto characters = DataManager::CharacterDatas();
    EXPECT_EQ(characters->Current(), characters->list[0]);
    characters->list[3]->isUnlocked = true;
    characters->SetCurrent(characters->list[3]);
    // A part payment without the unlock, to show that the two are stored separately and that one
    // does not bring the other.
    characters->list[5]->unlockPay = 1;
    DataManager::CurrentStage()->star = 2;
    DataManager::CurrentStage()->totalReborn = 4;
    // Changed in memory only to be lost: the configuration after a boot must not come from the
    // save, although the save has a place for it.
    DataManager::GameConfig()->pushLocal = -7;
    Preferences::SetInt("stage", 12);
    DataManager::Save(false);
    // The preferences are a separate file, and the same call to Save has to write it too.
    EXPECT_NE(Files::ReadText(dataFolder / "prefs.json").value().find("stage"), std::string::npos);

    CrashAndBoot();
    EXPECT_FALSE(DataManager::IsFirstTime);
    EXPECT_EQ(DataManager::CurrentCharacter()->index, 3);
    EXPECT_EQ(DataManager::CharacterDatas()->list[5]->unlockPay, 1);
    EXPECT_FALSE(DataManager::CharacterDatas()->list[5]->isUnlocked);
    // The test set only the star of one stage, so this total has been brought up to date from the
    // stages.
    EXPECT_EQ(DataManager::UserData()->totalStarEarn, 2);
    // Unlike the star, this count on the same stage is not carried over.
    EXPECT_EQ(DataManager::CurrentStage()->totalReborn, 0);
    EXPECT_NE(DataManager::GameConfig()->pushLocal, -7);
}

TEST_F(SaveTest, AQuarterOfAnHourAwayIsANewSession) {
    Boot();
    // 900 seconds is a quarter of an hour: one second less continues session 1, and the exact
    // limit already begins session 2.
    for (const auto& [seconds, session] : {std::pair(899, 1), {900, 2}}) {
        // The expected session doubles as the day of the month, so the second round starts a day
        // after the first and the clock does not run backwards.
        const DateTime saved = DateTime::From(2030, 1, session);
        WallClock::Pin(saved);
        DataManager::Save(false);
        WallClock::Pin(saved.AddSeconds(seconds));
        CrashAndBoot();
        EXPECT_EQ(DataManager::UserData()->session(), session);
    }
}

TEST_F(SaveTest, PausingSavesUnlessAnAdvertShows) {
    Boot();
    GameStateManager::isBusy = true;
    scene->PauseApp(true);
    // Also shows that booting alone writes no save.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    scene->PauseApp(false);
    scene->PauseApp(true);
    // isBusy holds back only the one pause: after the resume the next pause saves, though the test
    // itself did not clear the flag.
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(GameStateManager::isBusy);
}

TEST_F(SaveTest, OnlyACloudCopyWithMorePlayIsAdopted) {
    Boot();
    DataManager::OnGoogleGameServicesLoaded(Decode(Fixture("save_typed.gd")));
    // An empty profile has no play at all, so it must not replace the one just adopted. The coins
    // and the star below are still those of the first copy.
    DataManager::OnGoogleGameServicesLoaded(std::make_shared<GameData>());
    EXPECT_EQ(DataManager::UserData()->totalCoin(), 1234);
    EXPECT_EQ(DataManager::CurrentStage()->star, 3);
}

TEST_F(SaveTest, AnUnreadableSaveThatCannotBeMovedIsNotWrittenOver) {
    // The longest name that a file can have leaves no room for ".bad".
    const std::string name(252, 'x');
    std::ofstream(dataFolder / (name + ".gd")) << "damaged";
    EXPECT_FALSE(FileExtend::LoadData<GameData>(name));
    GameData fresh;
    // The damaged file is still at the path, so the save is refused and reported rather than
    // written over the only copy.
    EXPECT_FALSE(FileExtend::SaveData(name, fresh));
    EXPECT_EQ(Logged("an unreadable file is in the way"), 1);
}

TEST_F(SaveTest, AResetForgetsTheSaveAndThePreferences) {
    Boot();
    Preferences::SetInt("stage", 12);
    DataManager::Save(false);
    DataManager::Reset();
    // Boots from the disk, so the checks below see what the reset left there and not what was
    // still in memory.
    CrashAndBoot();
    EXPECT_TRUE(DataManager::IsFirstTime);
    EXPECT_FALSE(Preferences::HasKey("stage"));
}

}  // namespace
}  // namespace kb
