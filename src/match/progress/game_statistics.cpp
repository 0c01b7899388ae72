/*
 * Holds the counters of the running match, tells subscribers when they change, and books matches
 * into the saved stage and user data as the game state changes. Starting states stamp the clock; a
 * game over or a win books the time and best results, then its own counts. A win also raises the
 * level achievement, whose event comes back to OnStageProcessValueChanged, sets the stage index
 * and clears the stage's counters. Whatever a win books into the stage must therefore come before
 * that.
 */
#include "match/progress/game_statistics.h"

#include <fmt/core.h>

#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/core/format.h"
#include "foundation/quality_manager.h"
#include "match/game_state_manager.h"
#include "match/progress/game_achievement_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "services/analytics_manager.h"
#include "songs/charts/note_type.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

constexpr int kPerfectRankCount = GameStatistics::perfectRanks.size();

template <class T>
void Change(T& counter, T value, const Event<T>& onChanged) {
    if (counter == value) return;
    // Stored before the event, so that a subscriber who calls the getter sees the new value.
    counter = value;
    onChanged.Raise(value);
}

// The perfect hits at which a rank ends.
int Threshold(int rank) {
    // Rank 0 begins at no hits, so asking for the rank before it gives 0 as the lower bound.
    if (rank < 0) return 0;
    // Rank 0 ends at 4 * 1 = 4 hits, rank 1 at 12, rank 2 at 28. Ranks past the last share its
    // end, 4 * 127 = 508.
    return GameStatistics::perfectStep *
           GameStatistics::perfectRanks[static_cast<std::size_t>(std::min(rank, kPerfectRankCount - 1))];
}

void LogFirstTime(const std::string& what) {
    AnalyticsManager::LogInFirsTime("FirstTime_" + AnalyticsManager::CurrentLevel() + "_" + what,
                                    AnalyticsManager::logStage());
}

void BookPlayTime(StageData& stage, UserData& user) {
    // Covers only the time since the last stamp: a game over after 40 seconds and a win 25 seconds
    // after a continue book 40 and then 25, without the wait between them. Pausing does not move
    // the stamp.
    const auto seconds =
        static_cast<std::int64_t>((WallClock::Now() - GameStatistics::TimePlayInGameStart).TotalSeconds());
    // A clock that was put back takes no time off.
    GameStatistics::TimePlayInGameEnd = std::max<std::int64_t>(seconds, 0);
    Counter::Add(stage.totalTimePlay, GameStatistics::TimePlayInGameEnd);
    // Rounded down, so 0.876 is kept as 87 and 100 needs the whole song. A worse run leaves the
    // best as it is.
    stage.process = std::max(stage.process, static_cast<int>(std::floor(GameStatistics::Process() * 100)));
    stage.star = std::max(stage.star, GameStatistics::Stars());
    user.SetTotalTimePlay(Counter::Added(user.totalTimePlay(), GameStatistics::TimePlayInGameEnd));
    // Asked once stage.star is up to date, so that the total can take in a new best.
    user.SetTotalStar(DataManager::StageDatas()->TotalStars());
}

void BookNewPlay(StageData& stage, UserData& user) {
    user.SetTotalPlay(Counter::Added(user.totalPlay(), 1));
    Counter::Add(stage.totalPlay, 1);
    AnalyticsManager::LogStageStart();
    AnalyticsManager::LogLevelPopulated();
    LogFirstTime("play");
}

void BookLoss(StageData& stage) {
    Counter::Add(stage.totalFail, 1);
    AnalyticsManager::LogLevelHardest();
    AnalyticsManager::LogStageFail();
    LogFirstTime("fail_" + ToText(GameStatistics::Stars()));
}

void BookWin(StageData& stage, UserData& user) {
    Counter::Add(stage.totalComplete, 1);
    AnalyticsManager::LogStageComplete();
    LogFirstTime("complete");
    // Its event clears this stage's counters before the call returns, so the count and the
    // analytics above must come first.
    GameAchievementManager::AddValue(GameAchievementKeys::LEVELACHIEVEMENT, 1);
    // Stays after the advance, because the level is to be taken from the index as it is then.
    if (GameUIManager::IsAutoUpgrade()) user.updateData()->level = GameAchievementUIManager::CurrentStageIndex();
}

}  // namespace

GameStatistics::Counters GameStatistics::counters;
// Statics of one file are built in the order of their definitions, so this has to stay below
// `counters`, which it is given.
const ResetWithScene GameStatistics::reset(counters, coinEarn, coinScale, ProcessToStar, TimePlayInGameStart,
                                           TimePlayInGameEnd);

void GameStatistics::SetScore(int value) { Change(counters.score, value, OnScoreChanged); }
void GameStatistics::SetProcess(float value) { Change(counters.process, value, OnProcessChanged); }
void GameStatistics::SetPerfect(int value) { Change(counters.perfect, value, OnPerfectChanged); }
void GameStatistics::SetStars(int value) { Change(counters.stars, value, OnStarsChanged); }
// The smaller of the two is compared with the current level, so a higher value ends up equal to it
// and raises nothing.
void GameStatistics::SetLevel(int value) { Change(counters.level, std::min(value, counters.level), OnLevelChanged); }

void GameStatistics::SetTotalProcess(float value) {
    // Unlike the setters above, this raises its event even when the value is unchanged.
    counters.totalProcess = value;
    OnTotalProcessChanged.Raise(value);
}

void GameStatistics::SetChallenge(int preLane, int curLane) {
    counters.challenge = fmt::format("lane_{}_{}", preLane, curLane);
}
void GameStatistics::SetObstacle(NoteType nt, int lane) {
    counters.obstacle = fmt::format("note_{}_lane_{}", ToText(nt), lane);
}

std::string GameStatistics::Rank() {
    if (Accurate() < 25) return "--";
    // A temporary stage lends its rank(), so the running match is graded on the same scale as a
    // saved one.
    StageData graded;
    graded.accurate = Accurate();
    return graded.rank();
}

void GameStatistics::SetPerfectToScale(int value) {
    if (value == counters.perfectToScale) return;
    // A negative value clears the hits and the rank without an event; 0 clears them and announces
    // both.
    counters.perfectToScale = std::max(value, 0);
    if (value <= 0) counters.perfectRank = 0;
    if (value < 0) return;
    if (value == 0) OnPerfectScaleRankChanged.Raise(0);

    const int rank = counters.perfectRank;
    // The search starts at the current rank, so the rank only climbs until the hits are cleared.
    // One jump may pass several ranks.
    int reached = rank;
    while (reached < kPerfectRankCount && value >= Threshold(reached)) ++reached;
    // Still within the rank: 5 hits at rank 1, which runs from 4 to 12, give 7 to go and 1/8 of
    // the way. The last rank has none above it, so 508 hits at rank 6 stay here with 0 to go.
    if (reached == rank || reached == kPerfectRankCount) {
        const int lower = Threshold(rank - 1), upper = Threshold(rank);
        OnPerfectScaleChanged.Raise(value, rank, upper - value,
                                    static_cast<float>(value - lower) / static_cast<float>(upper - lower));
        return;
    }
    OnPerfectScaleRankChanged.Raise(reached);
    // Shows the old rank as full. At 4 hits the events are rank 1, then hits 4 of rank 0 with
    // fraction 1; the next hit starts filling rank 1.
    OnPerfectScaleChanged.Raise(value, rank, 0, 1);
    if (reached >= 2 && QualityManager::Quality() >= Quality::High && instance && instance->takeScreenShotInGame) {
        UIManager::TakeScreenShot(1.25f, false, nullptr, false);
    }
    // Written last, so during the events above CurrentPerfectRank still gives the old rank.
    counters.perfectRank = reached;
}

void GameStatistics::WhenCreated() {
    instance = this;
    GameStateManager::OnStateChanged.Subscribe(this, &GameStatistics::OnGameStateChanged);
    // Loading and changing share one handler, so either sets the stage index and clears the
    // stage's counters.
    GameAchievementManager::OnLoad.Subscribe(this, &GameStatistics::OnStageProcessValueChanged);
    GameAchievementManager::OnProcessValueChange.Subscribe(this, &GameStatistics::OnStageProcessValueChanged);
}

void GameStatistics::OnGameStateChanged(GameState current, GameState last) {
    using enum GameState;
    const auto stage = DataManager::CurrentStage();
    const auto user = DataManager::UserData();
    if (current == LoadMain || !stage || !user) return;

    if (current == Init || current == RebornContinue || current == RebornCheckPoint || current == Restart) {
        TimePlayInGameStart = WallClock::Now();
    }
    // Has to run before the switch, since BookWin clears the stage that the time and stars belong
    // to.
    if (current == GameOver || current == Complete) BookPlayTime(*stage, *user);

    switch (current) {
        case Init:
            UIManager::DelScreenShot();
            break;
        case Play:
            // Counts every entry into play, a resumed one too, whereas BookNewPlay is skipped
            // after the three states tested below.
            Counter::Add(stage->count, 1);
            if (last != Pause && last != RebornCheckPoint && last != Respawn) BookNewPlay(*stage, *user);
            break;
        case RebornContinue:
        case RebornCheckPoint:
        case Respawn:
            Counter::Add(stage->totalReborn, 1);
            LogFirstTime("reborn_" + ToText(Stars()));
            break;
        case GameOver:
            BookLoss(*stage);
            break;
        case Complete:
            BookWin(*stage, *user);
            break;
        case Restart:
            Counter::Add(stage->totalRestart, 1);
            LogFirstTime("restart_" + ToText(Stars()));
            break;
        default:
            break;
    }
    // Reached by states without a case as well, but not by those the check at the top turns away.
    AnalyticsManager::LogGameStage(current);
}

void GameStatistics::OnStageProcessValueChanged(std::string key, float value, float) {
    const auto stage = DataManager::CurrentStage();
    if (key != GameAchievementKeys::LEVELACHIEVEMENT || !stage) return;
    // The preferences can be edited; past this a float no longer counts in ones.
    constexpr float kLastStage = 1 << 24;
    // Held before the cast, because converting a float beyond the range of int is undefined.
    stage->index = static_cast<int>(std::clamp(value, 0.0f, kLastStage));
    stage->count = stage->totalPlay = stage->totalFail = stage->totalPass = stage->totalComplete = stage->star = 0;
    stage->totalTimePlay = 0;
}

}  // namespace kb
