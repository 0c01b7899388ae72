/*
 * Pins down the game's rules by example: the tuning formulas, the booking of a player's profile,
 * the unlocking, pricing and ordering of a catalog, and the messages for mistaken data. Formula
 * tests use default settings with a small tuning read from JSON, catalog tests a list that Fill
 * makes, and the last group the authored data. Much of the state sits in static members of
 * DataManager, so a test that needs a save or settings puts them there before it asks for a
 * result.
 */
#include <limits>

#include "data/data_fixture.h"
#include "data/item_extend.h"
#include "data/item_obj.h"
#include "engine/canvas/button.h"
#include "engine/platform/resources.h"
#include "foundation/records/record_json.h"
#include "songs/charts/midi_helper.h"

namespace kb {
namespace {

using Ints = std::vector<int>;

// Default tuning and settings, whatever is authored.
class FormulaTest : public SceneTest {
protected:
    // The game data comes first, since settings and player are taken from it. They are shared with
    // it, so what a test changes through them is what the formulas read.
    FormulaTest() {
        DataManager::gameData = std::make_shared<GameData>();
        settings = DataManager::GameConfig();
        player = DataManager::UserUpdateData();
        // Only the named fields are given. The table of win points leaves out ranks 2, 4 and 6 so
        // that a test can ask for ranks without a row.
        RecordJson::Read(R"({"buffRateCurve": [[0, 0], [1, 1]], "enemyDependenceCurve": [[0, 0.25]],
            "AIDatas": [{"aiLevel": "Mid", "cooldownBonus": 0.25, "rateScale": 2, "strikeBackRate": 1, "winRateForAppear": 0.5}],
            "winPointDatas": [{"rankPointBonus": [{"rank": 1, "point": 10}, {"rank": 3, "point": 0}, {"rank": 5, "point": -10}]}]})",
                         ValueRef::To(core));
    }

    // The list is taken by value, so each stage can be overwritten with its count and the caller's
    // list stays as it was.
    Ints Rivals(Ints stages) const {
        for (int& stage : stages) stage = core.GetEnemyCount(stage);
        return stages;
    }

    // Separate from the authored tuning, yet its formulas still read settings and player through
    // DataManager.
    CoreConfig core;
    std::shared_ptr<GameConfig> settings;
    std::shared_ptr<UserUpdateData> player;
};

TEST_F(FormulaTest, RivalsGrowWithTheStage) {
    // The count starts at 3, even for stage 0, reaches 4 at stage 4 and 7 at stage 13, and grows
    // no further.
    EXPECT_EQ(Rivals({0, 1, 3, 4, 6, 12, 13, 99}), (Ints{3, 3, 3, 4, 4, 6, 7, 7}));
    settings->totalPlayerStage = 0;
    // With totalPlayerStage at 0 the counts go up by two: 3 for stages 1 and 2, 5 for 3 and 4, and
    // 7 from 5 on.
    EXPECT_EQ(Rivals({1, 2, 3, 4, 5, 99}), (Ints{3, 3, 5, 5, 7, 7}));
}

// A win after three losses starts a new streak at 1, while a win on a streak of 2 makes it 3 and
// adds 3 to winCount. A loss weighs more the longer the streak it breaks: after 3 wins it takes 4
// and leaves the streak at -2, after 4 wins it takes 6 and leaves -3.
TEST_F(FormulaTest, StreaksWeighTheWinCount) {
    const struct {
        int streak;
        bool win;
        float winCount;
        int streakAfter;
    } cases[] = {{-3, true, 1, 1}, {2, true, 3, 3}, {4, false, -6, -3}, {3, false, -4, -2}, {-2, false, -2, -3}};
    // The player is reset for each case, so the totals compared are those of a single result.
    for (const auto& c : cases) {
        *player = {};
        player->winStreak = c.streak;
        core.CalculateResult(GameModeType::TheOne, c.win);
        EXPECT_EQ(std::tuple(player->winCount, player->winStreak, player->playCount, player->rankPointsEarn),
                  std::tuple(c.winCount, c.streakAfter, 1.0f, 20));
    }
    EXPECT_THROW(core.CalculateResult(GameModeType::Team, true), std::runtime_error);
    // The last case left playCount at 1, and the refused Team result raised it to 2: the play is
    // counted before the mode is found to be unsupported.
    EXPECT_EQ(player->playCount, 2);
}

TEST_F(FormulaTest, RankPointsFollowTheTableAndThePointsEarned) {
    player->rankPointsEarn = 600;
    Ints points;
    for (int rank = 1; rank <= 6; ++rank) points.push_back(core.GetWinPointByModeAndRank(GameModeType::TheOne, rank));
    // Rank 2 has no row and gets what rank 3 gets, and rank 4 what rank 5 gets. Rank 6 lies past
    // the table and gets the points of rank 1. The 600 points earned turn 10 into 17 and -10 into
    // -23, while 0 stays 0.
    EXPECT_EQ(points, (Ints{17, 0, 0, -23, -23, 17}));
}

TEST_F(FormulaTest, RivalsFitThePlayersWinRate) {
    player->winCount = 15;  // 40 of 50.
    const auto ai = core.GetAIData(AILevel::Mid);
    // The row itself says 0.25, 1 and 0.5 for these three fields. What comes back is fitted to the
    // win rate, and this fitted row is what the calls below are given.
    EXPECT_FLOAT_EQ(ai->cooldownBonus, 0.4f);
    EXPECT_FLOAT_EQ(ai->strikeBackRate, 0.4f);
    EXPECT_EQ(ai->winRateForAppear, 0);
    EXPECT_FLOAT_EQ(core.GetCurrentEnemyFindItem(25, *ai), 0.9f);
    EXPECT_FLOAT_EQ(core.GetCurrentEnemyRateBuffUp(25, *ai), 0.65f);
    EXPECT_FLOAT_EQ(core.GetCurrentEnemyRateWeaponEquip(25, *ai), 0.45f);
    EXPECT_FLOAT_EQ(core.GetPercentOfTargetOnMain(), 0.3f);
    EXPECT_EQ(core.GetCurrentEnemyStatsBonus(), 0);
    // 1 + 0.7 * 8 is 6.6, which is cut to 6.
    EXPECT_EQ(core.GetEnemyLevel(*ai, 9), 6);  // 0.7 of the way from level 1 to stage 9.
    // Both limits are below 1, and the level is still held at 1.
    EXPECT_EQ(core.GetEnemyLevel({.levelMin = -5, .levelMax = -3}, 1), 1);
    // The tuning has no row for Boss, which gives null and not an exception.
    EXPECT_FALSE(core.GetAIData(AILevel::Boss));
    // Far more losses than the start counts can balance: the win rate stops at its floor of 0.3.
    player->winCount = -100;
    EXPECT_EQ(core.GetWinRate(), 0.3f);
    EXPECT_EQ(core.GetCurrentEnemyStatsBonus(), -0.5f);
}

TEST_F(FormulaTest, AnIndexBeyondTheAILevelsTakesTheNearest) {
    using enum AILevel;
    // With no levels listed there is no nearest one, and None is the answer.
    EXPECT_EQ(core.GetAILevel(0), None);
    core.AILevels = {Low, Mid, Boss};
    // The valid indices are 0 to 2: -1 is drawn up to the first level and 3 back to the last.
    for (const auto& [index, level] : {std::pair{-1, Low}, {1, Mid}, {3, Boss}})
        EXPECT_EQ(core.GetAILevel(index), level);
}

// With these four settings at 0, the formulas must still give the plain numbers below instead of
// an infinity or a NaN.
TEST_F(FormulaTest, SettingsOfZeroDivideNothing) {
    settings->startWinCount = settings->startPlayCount = 0;
    settings->enemyAIScale = settings->autoAttack = 0;
    EXPECT_EQ(core.GetWinRate(), 0.4f);
    EXPECT_EQ(core.GetAttackCooldown(), 0.5f);
    EXPECT_FLOAT_EQ(core.GetAIData(AILevel::Mid)->cooldownBonus, 0.2f);
    EXPECT_FLOAT_EQ(core.GetCurrentEnemyFindItem(25, {.rateScale = 1}), 0.25f);
}

using ProfileTest = SceneTest;

// Setters drop a value they do not accept without an error, so the checks read back what was kept.
TEST_F(ProfileTest, BooksCoinsAndFiltersWhatItIsGiven) {
    UserData user;
    Ints heard;
    UserData::OnCoinChanged.Subscribe(scene.get(), [&](int change, int now) {
        heard.insert(heard.end(), {change, now});
    });
    for (const int coins : {100, 40, 40, 100}) user.SetTotalCoin(coins);
    // Pairs of change and new total. The second 40 changes nothing and is not announced, and a
    // change is given as its size: both 100 to 40 and 40 to 100 report 60. Earned is therefore 100
    // + 60 = 160, and spent 60.
    EXPECT_EQ(heard, (Ints{100, 100, 60, 40, 60, 100}));
    EXPECT_EQ(std::pair(user.totalCoinEarn, user.totalCoinSpend), std::pair(160, 60));

    const std::string group = user.abTesting();
    user.SetAbTesting("Z");
    // The profile already has a group before anything is set, and an unknown one does not replace
    // it.
    EXPECT_EQ(user.abTesting(), group);
    user.SetSession(3);
    user.SetSession(0);
    EXPECT_EQ(user.session(), 3);
    user.SetScaleCoin(2);
    EXPECT_EQ(user.scaleCoin(), 1);
    // A limit 31 days ahead is not accepted and becomes one minute from now. Comparing exact ticks
    // works because the clock gives the same time in both calls.
    user.SetLimitedDateTime(WallClock::Now().AddDays(31).ticks);
    EXPECT_EQ(user.limitedDateTime(), WallClock::Now().AddMinutes(1).ticks);
}

TEST_F(ProfileTest, BooksDiamondsAndKeepsWhatAnEmptyValueWouldErase) {
    UserData user;
    Ints changes;
    UserData::OnDiamondChanged.Subscribe(scene.get(), [&](int change, int) { changes.push_back(change); });
    for (const int diamonds : {9, 9, 2}) user.SetTotalDiamond(diamonds);
    // The repeated 9 is silent. Going from 9 to 2 reports 7, which is booked as spent.
    EXPECT_EQ(changes, (Ints{9, 7}));
    EXPECT_EQ(std::tuple(user.totalDiamond(), user.totalDiamondEarn, user.totalDiamondSpend), std::tuple(2, 9, 7));

    // In both lists the good value comes first, so an empty source, a 0 or a -1 that got through
    // would overwrite it.
    for (const char* source : {"friend", ""}) user.SetSource(source);
    for (const int purchases : {2, 0, -1}) user.SetTotalPurchased(purchases);
    user.SetUpdateData(nullptr);
    EXPECT_EQ(user.source(), "friend");
    EXPECT_EQ(user.totalPurchased(), 2);
    EXPECT_TRUE(user.updateData());
}

TEST_F(ProfileTest, TheSettingsCanBeReplacedOnlyOnceThereIsASave) {
    const auto settings = std::make_shared<GameConfig>();
    // No game data exists yet, so the settings have nowhere to go: they are dropped, and asking
    // for them gives null.
    DataManager::SetGameConfig(settings);
    EXPECT_FALSE(DataManager::GameConfig());
    DataManager::gameData = std::make_shared<GameData>();
    DataManager::SetGameConfig(settings);
    EXPECT_EQ(DataManager::GameConfig(), settings);
}

class CatalogTest : public SceneTest {
protected:
    using enum UnlockType;

    // The ids are "a", "b" and so on.
    void Fill(const std::vector<UnlockType>& types) {
        // Starts from an empty list, so that a test can call it again with other types.
        stages = {};
        for (const UnlockType type : types) {
            StageData& stage = *stages.list.emplace_back(std::make_shared<StageData>());
            // The stage is already in the list when it is numbered, hence the - 1: the second
            // makes the size 2 and gets index 1 and id "b".
            stage.index = static_cast<int>(stages.list.size()) - 1;
            stage.id = stage.name = std::string(1, static_cast<char>('a' + stage.index));
            stage.unlockType = type;
        }
    }

    StageDatas stages;
};

TEST_F(CatalogTest, TheCurrentItemFallsBackToTheFirstAndAnnouncesChanges) {
    Fill({Coin, Coin});
    std::string heard;
    StageDatas::OnChanged.Subscribe(scene.get(), [&](auto item, auto) { heard += item->id; });
    // Nothing has been selected or unlocked, yet the first stage is taken as current and is
    // unlocked by that.
    EXPECT_TRUE(stages.Current()->isUnlocked);
    // "a" is current already, and "B" matches no id, as case counts, so it falls back to the first
    // stage as well. Only "b" is a change, and it is heard once.
    for (const char* id : {"a", "B", "b"}) stages.SetCurrent(stages.GetById(id));
    EXPECT_EQ(heard, "b");
    EXPECT_FALSE(stages.list[0]->isSelected);
    EXPECT_EQ(stages.GetById("nobody"), stages.list[0]);
}

TEST_F(CatalogTest, NoSuggestionIsMadeTwiceInARow) {
    Fill({Coin, Ads, Coin});
    stages.list[2]->unlockPrice = 501;
    // 500 coins reach the first stage but not the third at 501. As the first has just been
    // suggested, the next call gives nothing, and one more coin brings the third into reach.
    EXPECT_EQ(stages.GetCanUnlock(Coin, 500, false), stages.list[0]);
    EXPECT_FALSE(stages.GetCanUnlock(Coin, 500, true));
    EXPECT_EQ(stages.GetCanUnlock(Coin, 501, true), stages.list[2]);
}

TEST_F(CatalogTest, ALockedLocalStageStopsOnlyItself) {
    Fill({Coin, Local, Coin});
    std::vector<std::shared_ptr<StageData>> saved;
    // Five saved rows, three of which leave no trace: the unknown local stage, the null, and
    // "lost", whose index 9 is past the end. "new" goes in at its index 2, so "c" moves on to 3
    // and takes its saved score by its id.
    RecordJson::Read(
        R"([{"id": "x", "unlockType": "Local"}, null, {"id": "lost", "index": 9}, {"id": "new", "index": 2},
                         {"id": "c", "score": 70, "isUnlocked": true}])",
        ValueRef::To(saved));
    stages.ConvertToData(saved);
    std::string order;
    for (const auto& stage : stages.list) order += stage->id + std::to_string(stage->index);
    EXPECT_EQ(order, "a0b1new2c3");
    EXPECT_EQ(stages.list[3]->score, 70);
    // From "a", which is current, Next passes over the local "b" and the locked "new" to "c",
    // which the save unlocked.
    EXPECT_EQ(stages.Next(), stages.list[3]);
}

TEST_F(CatalogTest, AStarTotalThatWouldNotFitIsHeldAtTheMost) {
    Fill({Star, Star});
    for (const auto& stage : stages.list) stage->star = 1'500'000'000;
    // The true sum of 3,000,000,000 is more than an int holds, about 2,147,000,000, so the total
    // stops short of that.
    EXPECT_EQ(stages.TotalStars(), 2'000'000'000);
}

TEST_F(CatalogTest, PricesRiseAlongTheList) {
    // Coin and Ads prices rise along the list and then level off. The first Star stage costs
    // nothing, and the steps after it are 1, 2, 3 and 3.
    const std::pair<std::vector<UnlockType>, Ints> cases[] = {{{Coin, Coin, Coin, Coin}, {100, 200, 300, 300}},
                                                              {{None, Ads, Ads, Ads}, {0, 3, 5, 5}},
                                                              {{Star, Star, Star, Star, Star}, {0, 1, 3, 6, 9}}};
    for (const auto& [types, expected] : cases) {
        Fill(types);
        stages.UpdateCost();
        Ints prices;
        for (const auto& stage : stages.list) prices.push_back(stage->unlockPrice);
        EXPECT_EQ(prices, expected);
    }
    // The list still holds the five Star stages of the last case, and this pricing turns the
    // fourth into one that costs a video.
    stages.UpdateCostKestrune();
    EXPECT_EQ(ItemExtend::GetPriceLong(*stages.list[3]), "Watch 1 video(s) to unlock");
    stages.list[3]->unlockPay = 1;
    // The one video needed has been watched, so there is no price left to show.
    EXPECT_EQ(ItemExtend::GetPrireShort(*stages.list[3]), "");
}

TEST_F(CatalogTest, QueriesTellLockedNewAndUsedItemsApart) {
    Fill({Coin, Coin, Ads, Star});
    const auto& list = stages.list;
    list[0]->isUnlocked = list[1]->isUnlocked = list[0]->isSelected = true;
    list[1]->count = 2;
    EXPECT_EQ(stages.favoriteId(), "b");
    // Two are unlocked, but "b" has been used twice, so "a" alone counts as new.
    EXPECT_EQ(stages.newUnlockedList(), std::vector{list[0]});
    EXPECT_EQ(stages.GetUnlockedRandom(), std::vector{list[0]});
    // There is a single Star stage, so the random pick has one possible result.
    EXPECT_EQ(stages.GetNotUnlockedRandom(Star), list[3]);
    EXPECT_EQ(stages.GetNewUnlock(Ads, 1, false), list[2]);
    EXPECT_FALSE(stages.GetNewUnlock(Ads, 0, false));
    EXPECT_FALSE(stages.GetRandom(true));  // One candidate is no choice.
    EXPECT_FALSE(stages.GetRandom(false)->isUnlocked);

    stages.UnlockAll();
    EXPECT_EQ(stages.unlockedList(), list);
    // The second call takes the first one back: all are locked again but the selected stage.
    stages.UnlockAll();
    EXPECT_EQ(stages.unlockedList(), std::vector{list[0]});
}

TEST_F(CatalogTest, IdsMadeFromNamesAreCheckedForDuplicates) {
    Fill({Coin, Coin});
    stages.list[0]->name = "Kill'em all";
    stages.list[1]->name = "Killem all";
    stages.UpdateIdByName();
    // Both names become Killem_all, as the apostrophe is dropped and the space turned into an
    // underscore. The clash is logged once.
    EXPECT_EQ(Logged("1 Killem_all is Duplicated"), 1);
}

TEST_F(CatalogTest, AStageSurvivesTheExchangeForm) {
    Fill({Coin, Ads});
    stages.list[1]->isPublish = false;
    stages.list[1]->trackDatas = {{.urlMp3 = "song.mp3"}};
    CloudStages sent(stages.list);
    const auto received = RecordJson::Parse<CloudStages>(RecordJson::Write(ValueRef::To(sent)));
    StageData copy;
    CloudStages::UpdateToStageData(copy, received.list.at(1));
    // Comparing the written JSON covers all recorded fields at once, so a field lost on the way
    // shows up without being named here.
    EXPECT_EQ(RecordJson::Write(ValueRef::To(copy)), RecordJson::Write(ValueRef::To(*stages.list[1])));
}

TEST_F(CatalogTest, AStageListsItsTracksFilesAndItsPlainCopyHasNoId) {
    using Texts = std::vector<std::string>;
    Fill({Coin, Ads});
    StageData& stage = *stages.list[1];
    stage.trackDatas = {{.urlLevel = "one", .urlSoundPack = "drums"}, {.urlLevel = "two"}};
    EXPECT_EQ(stage.levelUrls(), (Texts{"one", "two"}));
    // A track without a sound pack gives an empty string, so the entries stay in step with the
    // tracks.
    EXPECT_EQ(stage.soundPacksUrl(), (Texts{"drums", ""}));

    stage.isUnlocked = true;
    stage.unlockPrice = 3;
    stage.unlockPay = 2;
    const ItemData copy = ItemExtend::Covert(stage);
    EXPECT_EQ(std::tuple(copy.index, copy.name, copy.id, copy.isUnlocked, copy.isSelected),
              std::tuple(1, "b", "", true, false));
    EXPECT_EQ(std::tuple(copy.unlockType, copy.unlockPrice, copy.unlockPay), std::tuple(Ads, 3, 2));
}

TEST_F(CatalogTest, AccuracyEarnsItsLetterAtTheThreshold) {
    StageData stage;
    // Values on both sides of a limit: 95 is enough for SS and 94 is not, 25 is enough for C and
    // 24 earns no letter.
    for (const auto& [accuracy, letter] : {std::pair(100, "SSS"), {95, "SS"}, {94, "S"}, {25, "C"}, {24, "?"}}) {
        stage.accurate = accuracy;
        EXPECT_EQ(stage.rank(), letter);
    }
}

TEST_F(CatalogTest, APriceIsColouredByWhatThePlayerCanPay) {
    DataManager::gameData = std::make_shared<GameData>();
    DataManager::UserData()->SetTotalCoin(1);
    Fill({Coin, Star, Local});
    const ItemUnlockTypeColor colors{.coinColor = {1, 1, 0, 1}, .notEnoughtColor = {1, 0, 0, 1}};
    // Looked up by the stage's index, so the order must match the types given to Fill. One coin
    // pays for the Coin stage, there are no stars for the second, and a Local stage cannot be
    // bought.
    const Color prices[] = {colors.coinColor, colors.notEnoughtColor, colors.lockColor};
    for (const auto& item : stages.list) {
        EXPECT_EQ(ItemExtend::GetPriceColor(*item, colors), prices[item->index]);
        EXPECT_EQ(ItemExtend::GetColorByCanUnlock(*item, colors), item->index ? colors.lockColor : colors.unLockColor);
    }
}

TEST_F(CatalogTest, ACellHidesItsNoticeAndReportsItsTouch) {
    ItemUI& cell = Spawn<ItemUI>([](ItemUI& made) {
        made.button = made.object.Add<Button>();
        made.noticeObj = made.object.AddChild("Notice");
    });
    Handle<ItemUI> selected;
    cell.OnSelected.Subscribe(&cell, [&](Handle<ItemUI> touched) { selected = touched; });
    // Raising the button's event stands in for a touch, which the cell passes on with itself as
    // the argument.
    cell.button->onClick.Raise();
    EXPECT_EQ(selected.Get(), &cell);
    EXPECT_FALSE(cell.noticeObj->IsActiveSelf());
}

using AuthoredDataTest = DataTest;

TEST_F(AuthoredDataTest, HasWhatTheGameNeeds) {
    Boot();
    for (const AILevel level : {AILevel::None, AILevel::Low, AILevel::Mid, AILevel::High, AILevel::Boss}) {
        // A level without a row would give null, as Boss does with the small tuning above.
        EXPECT_TRUE(DataManager::CoreConfig()->GetAIData(level));
    }
    for (const GameModeType mode : {GameModeType::TheOne, GameModeType::KillToWin}) {
        EXPECT_GT(DataManager::CoreConfig()->GetWinPointByModeAndRank(mode, 1), 0);
    }
    // An authored selection would win over the player's saved one.
    for (const auto& item : DataManager::ItemDatas()) EXPECT_FALSE(item->isSelected) << item->id;
    for (const auto& theme : DataManager::ThemeDatas()->list) EXPECT_FALSE(theme->isSelected) << theme->id;
}

TEST_F(AuthoredDataTest, TheToolsResetPriceAndRenumberIt) {
    DataManager& data = BuildData().data;
    StageData& stage = *data.stageDatas->list[0];
    stage.totalFail = stage.totalPass = 3;
    data.ResetAndUpdateData(false);
    // The reset clears the fails and leaves the passes as they were.
    EXPECT_EQ(std::pair(stage.totalFail, stage.totalPass), std::pair(0, 3));
    EXPECT_EQ(data.characterDatas->GetNotUnlockedList(UnlockType::Coin).at(0)->unlockPrice, 100);
    EXPECT_EQ(Logged("Mid " + stage.id + " not found!"), 1);

    // The list is static. It is filled for the renumbering, which takes the index 4 from the entry
    // with the stage's id, and cleared afterwards so that later tests do not find it.
    MidiHelper::MidiLevelDatas = {std::make_shared<MidiData>()};
    MidiHelper::MidiLevelDatas[0]->id = stage.id;
    MidiHelper::MidiLevelDatas[0]->level = 4;
    DataManager::ReoderStageByMidiLevel();
    MidiHelper::MidiLevelDatas.clear();
    EXPECT_EQ(stage.index, 4);
}

// The packaged file with the first `from` in it replaced.
std::string Edited(const char* file, std::string_view from, std::string_view to) {
    std::string text = Resources::ReadText(file).value();
    // If the text is not in the file, find gives npos and replace throws, so a case that no longer
    // fits the authored data fails instead of testing an unchanged file.
    return text.replace(text.find(from), from.size(), to);
}

TEST_F(AuthoredDataTest, AMistakeNamesItsFileAndField) {
    constexpr const char* kWeapons = "data/weapons.json";
    // File, contents, and how the message must go on after the file's name. Edited changes the
    // first match, and the index in the message tells which row that is: 0 for damageExtend, 4 for
    // flightSpeed.
    const std::array<std::string, 3> cases[] = {
        {"data/core_config.json", R"({"AIDatas": [{}, {"aiLevel": "Hard"}]})", "AIDatas[1].aiLevel: expected one of"},
        {"data/game_config.json", R"({"config": {"pushLocal": 1.5}})", "config.pushLocal: expected a whole number"},
        {"data/characters.json", R"({"list": [{"price": 5}]})", "list[0].price: no such field"},
        {kWeapons, R"({"list": [{"id": "a", "name": "A"}, {"id": "a", "name": "B"}]})", "list[1].id"},
        {kWeapons, Edited(kWeapons, R"("id": "melon")", R"("id": "lemon")"), "list: no row for melon"},
        {kWeapons, Edited(kWeapons, R"("damageExtend": 1.5)", R"("damageExtend": 1.5, "flightSpeed": 9)"),
         "list[0].tuning.flightSpeed: a melee weapon has no use for it"},
        {kWeapons, Edited(kWeapons, R"("flightSpeed": 11)", R"("flightSpeed": 11, "ThrowOffset": [1.1, 0.4])"),
         "list[4].tuning.ThrowOffset: expected three numbers"},
        {kWeapons, Edited(kWeapons, R"("throwCountMax": 1)", R"("throwCountMax": -1)"),
         "list[4].tuning.throwCountMax: expected a whole number, 0 or more"},
        {kWeapons, Edited(kWeapons, R"("throwCountMax": 1)", R"("throwCountMax": 1.5)"),
         "list[4].tuning.throwCountMax: expected a whole number"},
        {kWeapons, Edited(kWeapons, R"("flightSpeed": 11)", R"("range": 11)"), "list[4].tuning.range: no such field"},
        {"data/themes.json", R"({"list": [{"id": "a", "name": "A", "meleeWeaponIds": ["x"]}]})",
         "list[0].meleeWeaponIds"}};
    // From here on a file in the data folder is read in place of the packaged one. The edited
    // texts above were made before this, from the packaged files.
    Resources::Overlay(dataFolder);
    for (const auto& [file, text, problem] : cases) {
        Files::WriteSafely(dataFolder / file, text);
        std::string message;
        try {
            BuildData();
        } catch (const std::runtime_error& failure) {
            message = failure.what();
        }
        // When nothing is thrown the message stays empty and fails here, so a mistake that is
        // accepted is reported too.
        EXPECT_TRUE(message.starts_with(fmt::format("{}: {}", file, problem))) << message;
        // Removed so that the next case meets its own mistake and not this one.
        std::filesystem::remove(dataFolder / file);
    }
    // The overlay outlasts the test unless it is taken off.
    Resources::Overlay({});
}

}  // namespace
}  // namespace kb
