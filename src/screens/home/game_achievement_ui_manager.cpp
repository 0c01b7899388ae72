/*
 * Turns the achievement counters into the row of stage nodes at home and starts the rewards they
 * earn. The first counter to load runs Init, which builds the stages; after that, a change of the
 * level counter redraws the path and adds one to each reward counter. A completed step is moved on
 * by TakeStep, and OnProcessNext starts the matching reward. Drawing takes two passes:
 * UpdateUILevel sets the statuses, then UpdateRewardBaseOnLevelStage puts the reward marks over
 * them.
 */
#include "screens/home/game_achievement_ui_manager.h"

#include "data/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "match/game_state_manager.h"
#include "match/progress/game_achievement_manager.h"
#include "match/progress/game_statistics.h"

namespace kb {
namespace {

using namespace GameAchievementKeys;

int Whole(float value) { return static_cast<int>(value); }
int Remainder(int dividend, int step) { return step == 0 ? dividend : dividend % step; }
// A step of 0 gives 0 here instead of dividing by zero, which keeps the loop over the reward marks
// to a single pass.
int Quotient(int dividend, int step) { return step == 0 ? 0 : dividend / step; }

void CountNewCharacters() {
    const auto count = std::ssize(DataManager::CharacterDatas()->newUnlockedList());
    GameAchievementManager::SetCompleteCount(OUTFITACHIEVEMENT, static_cast<int>(count));
}

void TakeStep(const std::string& key, int /*stepCompleteCount*/) {
    if (key == LEVELACHIEVEMENT || key == COINACHIEVEMENT || key == OUTFITACHIEVEMENT || key == GIFTACHIEVEMENT) {
        GameAchievementManager::Next(key);
    }
}

}  // namespace

const ResetWithScene GameAchievementUIManager::reset(currentStageIndex, isWaitingForClaim, rewardsOnTheirWay);

void GameAchievementUIManager::WhenCreated() {
    instance = this;
    // The order found here is the order of the path: items[i] shows stages[i].
    for (auto* node : object.GetAllInChildren<StageProcessUIItem>()) items.emplace_back(node);
    using Counters = GameAchievementManager;
    Counters::OnLoad.Subscribe(this, [this](const std::string& key, float, float) { OnLoad(key); });
    Counters::OnProcessValueChange.Subscribe(
        this, [this](const std::string& key, float, float) { OnProcessValueChange(key); });
    Counters::OnProcessComplete.Subscribe(this, TakeStep);
    Counters::OnProcessNext.Subscribe(
        this, [this](const std::string& key, float, float, int count) { OnProcessNext(key, count); });
    GameStateManager::OnStateChanged.Subscribe(this, [](GameState current, GameState) {
        // Arriving home releases the rewards that OfferAtHome holds back in its waiting loop.
        if (current == GameState::Idle) isWaitingForClaim = false;
    });
}

void GameAchievementUIManager::OnLoad(const std::string& key) {
    if (!isInit) Init();
    if (levelData && key == LEVELACHIEVEMENT) RefreshPath();
}

void GameAchievementUIManager::Init() {
    levelData = GameAchievementManager::GetData(LEVELACHIEVEMENT);
    GameAchievementManager::SetProcessCount(OUTFITACHIEVEMENT,
                                            static_cast<int>(DataManager::CharacterDatas()->list.size()));
    CountNewCharacters();
    if (levelData) {
        // One stage for each value from the start up to the next goal: 10 to 20 gives ten stages,
        // with levelId 0 to 9.
        const int length = Whole(levelData->GetNextValue()) - Whole(levelData->startValue());
        for (int position = 0; position < length; ++position) stages.push_back({.levelId = position});
        RefreshPath();
    }
    isInit = true;
}

void GameAchievementUIManager::UpdateUI() {
    if (!levelData) return;
    Errors::Guard(Name(), [this] {
        CountNewCharacters();
        RefreshPath();
    });
}

void GameAchievementUIManager::RefreshPath() {
    UpdateUILevel(Whole(levelData->currentValue()) - Whole(levelData->startValue()), levelData->stepCompleteCount());
}

void GameAchievementUIManager::UpdateUILevel(int currentItemIndex, int completeCount) {
    const int nodes = static_cast<int>(items.size());
    // Beyond the last node the current mark stays on it: index 12 with 10 nodes gives 9.
    const int current = std::min(currentItemIndex, nodes - 1);
    currentStageIndex = Whole(levelData->currentValue()) + 1;
    GameStatistics::SetLevel(currentStageIndex);

    for (int position = 0; position < nodes; ++position) {
        const bool inRange = position < std::ssize(stages);
        items[position]->object.SetActive(inRange);
        if (!inRange) continue;
        GameStageData& stage = stages[position];
        // Clears the mark of an earlier drawing, since the reward pass below writes only to the
        // nodes it marks.
        stage.type = GameStageType::Normal;
        stage.status = position == current  ? GameStageStatus::Current
                       : position > current ? GameStageStatus::Next
                                            : GameStageStatus::Pass;
        items[position]->SetData(stage);
    }

    const auto& themes = DataManager::ThemeDatas()->list;
    // The list must not be empty. Lands repeat once it is used up: with 3 themes, 5 completed
    // steps show theme 2 now and theme 0 next.
    currentEnvi->sprite = themes[completeCount % themes.size()]->main;
    nextEnvi->sprite = themes[(completeCount + 1) % themes.size()]->main;
    currentStageLabel->SetText(CurrentStageName());
    for (const UIRewardInfo& reward : KeyRewards) UpdateRewardBaseOnLevelStage(*levelData, reward);
}

// Finds the nodes where this counter pays out. The first comes from the milestone's remainder by
// the level step, less one because positions start at 0; the others follow one counter step apart.
// A remainder of 3, a step of 5 and 10 nodes give positions 2 and 7. The statuses must be set
// before, since a passed node gets Completed instead of its reward.
void GameAchievementUIManager::UpdateRewardBaseOnLevelStage(const GameAchievementData& levelAchievement,
                                                            const UIRewardInfo& rewardInfo) {
    const auto counter = GameAchievementManager::GetData(rewardInfo.key);
    if (!counter) return;
    const int milestone = counter->GetNextValueAt(Whole(levelAchievement.startValue()));
    const float limit = counter->processCount();
    const int maxValue = counter->GetMaxProcessValue();
    const int first = Remainder(milestone, Whole(levelAchievement.step));
    if (first < 0) return;

    const int nodes = static_cast<int>(items.size());
    const int step = Whole(counter->step);
    const int taken = counter->stepCompleteCount();
    int marked = 0;
    for (int i = 0; i <= Quotient(nodes - first, step); ++i) {
        const int position = i * step + first - 1;
        // A remainder of 0 puts the first pass at position -1, which is skipped; with a step of 5
        // the next is 4.
        if (position < 0 || position >= nodes || position >= std::ssize(stages)) continue;
        // A negative maximum means no limit. Otherwise, with a limit of 4 and 2 steps taken, the
        // last test lets i = 0 and 1 through, and each passed node marked on the way raises that
        // bound by one.
        const bool due = maxValue < 0 || (position + milestone <= maxValue && limit > static_cast<float>(taken)) ||
                         limit + static_cast<float>(marked) > static_cast<float>(i + taken);
        if (!due) continue;
        GameStageData& stage = stages[position];
        const bool passed = stage.status == GameStageStatus::Pass;
        stage.type = passed ? GameStageType::Completed : rewardInfo.stageType;
        if (passed) ++marked;
        Errors::Guard(Name(), [&] { items[position]->SetData(stage); });
    }
}

void GameAchievementUIManager::OnProcessValueChange(const std::string& key) {
    // The reward counters changed below may report back here; the key check keeps them from adding
    // to each other again.
    if (key != LEVELACHIEVEMENT || !levelData) return;
    RefreshPath();
    for (const UIRewardInfo& reward : KeyRewards) GameAchievementManager::AddValue(reward.key, 1);
}

void GameAchievementUIManager::OnProcessNext(const std::string& key, int stepCompleteCount) {
    const auto config = DataManager::GameConfig();
    if (key == LEVELACHIEVEMENT) {
        GetThemeReward(stepCompleteCount);
        RefreshPath();
    }
    if (key == OUTFITACHIEVEMENT) GetOutfitReward(key);
    // Coin and gift rewards are given only while the configuration sets them to 1; TakeStep moves
    // their counters on either way.
    if (key == COINACHIEVEMENT && config && config->rewardCoin == 1) GetCoinReward(stepCompleteCount);
    if (key == GIFTACHIEVEMENT && config && config->rewardGift == 1) GetGiftReward(stepCompleteCount);
}

}  // namespace kb
