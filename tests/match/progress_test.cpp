/*
 * Checks the numbers that outlive a match: achievement steps, coins, play time and the statistics
 * shown during play. The first tests work on a bare GameAchievementData; the later ones go home or
 * start a match first, so that the managers exist, and then call their static methods. Handlers
 * subscribed to the events either record what was announced or answer it, as when a finished step
 * is taken with Next. Stored preferences survive a restart of the scene, which the test of damaged
 * preferences relies on.
 */
#include <climits>
#include <functional>

#include "engine/platform/preferences.h"
#include "match/match_fixture.h"
#include "match/progress/coin_manager.h"
#include "match/progress/game_achievement_manager.h"
#include "match/progress/game_statistics.h"
#include "songs/charts/note_type.h"

namespace kb {
namespace {

using ProgressTest = MatchTest;

TEST_F(ProgressTest, StepsGrowUpToTheirCapAndEndAtTheirLimit) {
    // The gaps between the targets are 5, 20, 40 and 40: they grow until they reach maxStep 20
    // times scale 2, and then stay there.
    GameAchievementData data{.key = "Wins", .scale = 2, .step = 5, .maxStep = 20, ._processCount = 4};
    for (const float target : {5.0f, 25.0f, 65.0f, 105.0f}) {
        EXPECT_EQ(data.GetNextValue(), target);
        // A step can be taken only once the value has reached its target, so Next refuses before
        // the value is set and agrees after it.
        EXPECT_FALSE(data.Next());
        data.SetCurrentValue(target);
        EXPECT_TRUE(data.Next());
    }
    data.SetCurrentValue(1000);
    // All four steps of _processCount are taken, so even a value far past the last target finishes
    // nothing more.
    EXPECT_FALSE(data.Next());
    data.ClearData();
    EXPECT_EQ(data.GetNextValue(), 5);

    data._defaultNext = 10;
    // A milestone lies strictly above the value: 10 itself already looks ahead to 15. The last
    // milestone checked below, 30, is 10 plus four steps of 5.
    for (const auto& [value, milestone] : {std::pair(7, 10), {10, 15}, {14, 15}, {15, 20}}) {
        EXPECT_EQ(data.GetNextValueAt(value), milestone);
    }
    EXPECT_EQ(data.GetMaxProcessValue(), 30);
}

TEST_F(ProgressTest, AnAbsurdStoredCountStillFitsAnInt) {
    GameAchievementData data{.key = "Wins", .scale = 1, .step = 5, .maxStep = 5};
    // Converting a float beyond the range of int is undefined behaviour, so the value has to be
    // held when it is set. As a float INT_MAX rounds up to 2^31, which no longer fits, hence the
    // strict comparison below.
    data.SetCurrentValue(1e38f);
    data.SetStepCompleteCount(INT_MAX);
    EXPECT_LT(data.currentValue(), static_cast<float>(INT_MAX));
    // Taking a step raises a count that is already at INT_MAX; it must stay positive instead of
    // wrapping round.
    EXPECT_TRUE(data.Next());
    EXPECT_GT(data.stepCompleteCount(), 0);
    data.SetCurrentValue(-1e38f);
    EXPECT_EQ(data.currentValue(), 0);
}

// 75 matches reach stage 43; ten thousand stages are a long career's.
TEST_F(ProgressTest, StagesOfThePreferencesAreHeldToALongCareerAndEachFaultIsLoggedOnce) {
    const std::string level = GameAchievementKeys::LEVELACHIEVEMENT, coins = GameAchievementKeys::COINACHIEVEMENT;
    const std::string current = level + GameAchievementData::KEY_CURRENT;
    const std::string taken = level + GameAchievementData::KEY_STEPCOMPLETE_COUNT;
    // Each row stores one preference, then gives the value held after loading and whether a fault
    // is logged. A whole number stored as an int is as good as a float, but a string, a negative
    // value or a fractional step count becomes 0, and anything too large becomes 9,999.
    const struct {
        std::string key;
        std::function<void()> store;
        float held;
        bool logged;
    } cases[] = {
        {current, [&] { Preferences::SetFloat(current, 1'000'000); }, 9'999, true},
        {current, [&] { Preferences::SetString(current, "3"); }, 0, true},
        {current, [&] { Preferences::SetFloat(current, -4); }, 0, true},
        {current, [&] { Preferences::SetInt(current, 42); }, 42, false},
        {current, [&] { Preferences::SetFloat(current, 9'999); }, 9'999, false},
        {taken, [&] { Preferences::SetFloat(taken, 3.5f); }, 0, true},
        {taken, [&] { Preferences::SetInt(taken, 20'000); }, 9'999, true},
        {taken, [&] { Preferences::SetString(taken, "2"); }, 0, true},
        {coins + GameAchievementData::KEY_START, [&] { Preferences::SetFloat(coins + "start_", 1e9f); }, 9'999, true}};
    // The log is counted across all rows, so a row without a fault has to leave the total where it
    // was.
    int logged = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        row.store();
        GoHome();
        const auto data = GameAchievementManager::GetData(row.key.starts_with(level) ? level : coins);
        const float value = row.key == taken ? static_cast<float>(data->stepCompleteCount())
                            : row.key.ends_with(GameAchievementData::KEY_START) ? data->startValue()
                                                                                : data->currentValue();
        EXPECT_EQ(value, row.held);
        // The stage to be played follows the achievement's value, so a corrected value has to
        // reach it too.
        if (row.key == current) {
            EXPECT_EQ(DataManager::CurrentStage()->index, static_cast<int>(row.held));
        }
        logged += row.logged ? 1 : 0;
        EXPECT_EQ(Logged("prefs.json's"), logged);
        SceneTest::Restart();
    }
    EXPECT_EQ(Logged("prefs.json's " + current + " is \"3\", not a number: it is now 0"), 1);
    EXPECT_EQ(Logged("prefs.json's " + current + " 1000000 is out of range: it is now 9999"), 1);

    // What play adds stops at the last stage.
    GoHome();
    // The value is still the 9,999 that the fifth row stored, since the later rows touch other
    // keys.
    GameAchievementManager::AddValue(level, 5);
    EXPECT_EQ(GameAchievementManager::GetCurrentValue(level), 9'999);
    SceneTest::Restart();
    GoHome();
    EXPECT_EQ(Logged("prefs.json's"), logged) << "logged once, and mended by the next save";
}

TEST_F(ProgressTest, AFinishedStepIsAnnouncedAndTakenOnRequest) {
    GoHome();
    const std::string key = GameAchievementKeys::LEVELACHIEVEMENT;
    // The handler takes the step as soon as it is announced. So 4 of 5 gives 0.8, the fifth stage
    // completes the step, and the next target is already 10 when it is read.
    GameAchievementManager::OnProcessComplete.Subscribe(
        scene.get(), [](std::string done, int) { GameAchievementManager::Next(done); });
    GameAchievementManager::AddValue(key, 4);
    EXPECT_FLOAT_EQ(GameAchievementManager::GetProcess(key), 0.8f);
    GameAchievementManager::instance->NextStage(1);
    EXPECT_EQ(GameAchievementManager::GetCurrentValue(key), 5);
    EXPECT_EQ(GameAchievementManager::GetStepNext(key), 10);
    EXPECT_EQ(DataManager::CurrentStage()->index, 5);

    GameAchievementManager::SetValue(key, 10);
    EXPECT_EQ(GameAchievementManager::GetStepStart(key), 10);

    GameAchievementManager::AddValue("Nothing", 1);
    EXPECT_EQ(Logged("Key: Nothingdoesn't exsit"), 1);
}

TEST_F(ProgressTest, PricesAndRewardsFollowTheLevelAndTheStage) {
    GoHome();
    DataManager::GameConfig()->coinUpdateLevelBase = 50;
    DataManager::GameConfig()->winScaleCoin = 0;
    DataManager::UserUpdateData()->level = 3;
    DataManager::CurrentStage()->index = 9;
    CoinManager::instance->coinUpgradeDeltaCurve = {{0, 0}, {1, 1}};
    // The price is the base times the level, 50 * 3 = 150. The advert pays three times that, 450,
    // and the size tag encloses the plus sign alone.
    EXPECT_EQ(CoinManager::CoinUpgrade(), 150);
    EXPECT_EQ(CoinManager::CoinByAdsFormat(20), "<size=20>+</size>450");
    EXPECT_EQ(CoinManager::CoinBonusWin(), 195);
    EXPECT_EQ(CoinManager::CoinBonusLost(), 68);
    DataManager::GameConfig()->coinUpdateLevelBase = 1;
    // With a base of 1 the product would be 3, but the price does not drop below 50.
    EXPECT_EQ(CoinManager::CoinUpgrade(), 50);
}

TEST_F(ProgressTest, TheBalanceSaturates) {
    GoHome();
    CoinManager::Add(100);
    // 100 + INT_MAX does not fit an int, so the sum has to be limited before it can wrap.
    CoinManager::Add(INT_MAX);
    // The most that the save holds.
    EXPECT_EQ(CoinManager::totalCoin(), 2'000'000'000);
    CoinManager::Add(-200);
    EXPECT_EQ(CoinManager::totalCoin(), 2'000'000'000 - 200);
    // INT_MIN has no positive counterpart in an int, and it is larger than the balance, which
    // stops at 0.
    CoinManager::Add(INT_MIN);
    EXPECT_EQ(CoinManager::totalCoin(), 0);
}

TEST_F(ProgressTest, ALostMatchIsBookedOnceWithItsTime) {
    StartMatch();
    // Resuming after a pause must not count as another match: totalPlay is still 1 below.
    GameStateManager::Pause();
    GameStateManager::Play();
    WallClock::Advance(TimeSpan::FromSeconds(60));
    GameStateManager::GameOver();
    const auto stage = DataManager::CurrentStage();
    EXPECT_EQ(stage->count, 2);
    EXPECT_EQ(stage->totalPlay, 1);
    EXPECT_EQ(stage->totalFail, 1);
    EXPECT_NEAR(static_cast<double>(DataManager::UserData()->totalTimePlay()), 63, 2);
}

TEST_F(ProgressTest, CountersAnnounceOnlyWhatTheyTake) {
    GoHome();
    std::vector<int> levels, stars;
    GameStatistics::OnLevelChanged.Subscribe(scene.get(), [&](int level) { levels.push_back(level); });
    GameStatistics::OnStarsChanged.Subscribe(scene.get(), [&](int count) { stars.push_back(count); });
    // Of these levels only 0 is announced. In the next line the star count of 0 and the repeated 3
    // pass in silence.
    for (const int level : {5, 1, 0}) GameStatistics::SetLevel(level);
    for (const int star : {0, 3, 3}) GameCoreManager::instance->DoCheckpoint(star);
    EXPECT_EQ(levels, std::vector{0});
    EXPECT_EQ(stars, std::vector{3});

    GameStatistics::SetChallenge(1, 2);
    GameStatistics::SetObstacle(NoteType::X2S, 3);
    EXPECT_EQ(GameStatistics::Challenge(), "lane_1_2");
    EXPECT_EQ(GameStatistics::Obstacle(), "note_X2S_lane_3");
}

TEST_F(ProgressTest, ThePerfectScaleClimbsItsRanks) {
    using Report = std::tuple<int, int, int, float>;
    std::vector<Report> reports;
    GameStatistics::OnPerfectScaleChanged.Subscribe(
        scene.get(), [&](int hits, int rank, int left, float part) { reports.emplace_back(hits, rank, left, part); });
    for (const int hits : {0, 0, 3, 4, 8, -5}) GameStatistics::SetPerfectToScale(hits);
    // A report holds the hits, the rank, the hits left and the part done. Rank 0 spans 4 hits, so
    // 3 gives 0.75 with 1 left; 8 hits are 4 of the 8 in rank 1, hence 0.5. The second 0 and the
    // -5 report nothing, yet -5 brings the rank back to 0.
    EXPECT_EQ(reports, (std::vector<Report>{{0, 0, 4, 0}, {3, 0, 1, 0.75f}, {4, 0, 0, 1}, {8, 1, 4, 0.5f}}));
    EXPECT_EQ(GameStatistics::CurrentPerfectRank(), 0);

    // The bound of a rank belongs to the higher one: 95 is still SS and 94 is S.
    for (const auto& [percent, letters] : {std::pair(95, "SS"), {94, "S"}, {24, "--"}}) {
        GameStatistics::SetAccurate(percent);
        EXPECT_EQ(GameStatistics::Rank(), letters);
    }
}

}  // namespace
}  // namespace kb
