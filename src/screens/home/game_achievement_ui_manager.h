/*
 * Declares the stage path of the home screen, with its state split in two. Nodes, icons and
 * counter data belong to the component, while the stage number, the claim flag and the reward
 * queue are static and can be read without an instance. Counter events redraw the path through
 * RefreshPath; a reward goes from its Get method to a DOGet routine and through OfferAtHome into
 * the queue.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_scene.h"
#include "screens/home/stage_process_ui_item.h"

namespace kb {

class GameAchievementData;
struct Sprite;
class Text;

// The stage path of the home screen, and the rewards along it. A reward waits until the player is at home.
class GameAchievementUIManager : public Component {
public:
    using Picture = std::shared_ptr<Sprite>;
    // A reward counter, and what its nodes show.
    struct UIRewardInfo {
        std::string key;
        GameStageType stageType = GameStageType::Normal;
    };

    // Set in WhenCreated. The colour and icon getters below read through it unchecked, so nodes
    // can be filled only after that.
    static inline Handle<GameAchievementUIManager> instance;

    Color passColor{0, 1, 0, 1};
    Color currentColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color nextColor{0.5f, 0.5f, 0.5f, 1};
    Picture iconGift, iconSpin, iconBoss, iconCoin, iconOutfit, iconCompleted;
    Handle<Image> currentEnvi;
    Handle<Text> currentStageLabel;
    Handle<Image> nextEnvi;
    // Matched with stages by index. The two may differ in number, and nodes beyond the last stage
    // are switched off.
    std::vector<Handle<StageProcessUIItem>> items;
    std::vector<GameStageData> stages;
    // A later entry overwrites an earlier one's mark.
    std::vector<UIRewardInfo> KeyRewards;
    // Null until Init has found the level counter; UpdateUI does nothing while it is.
    std::shared_ptr<GameAchievementData> levelData;
    bool isInit = false;

    // The current stage's number, counted from 1.
    static int CurrentStageIndex() { return currentStageIndex; }
    static void SetCurrentStageIndex(int value) { currentStageIndex = value; }
    static std::string CurrentStageName() { return "Stage " + std::to_string(currentStageIndex); }
    static bool IsWaitingForClaim() { return isWaitingForClaim; }
    static void SetIsWaitingForClaim(bool value) { isWaitingForClaim = value; }
    // Earned, and not yet handed to the popup.
    static bool IsRewardOnItsWay() { return !rewardsOnTheirWay.empty(); }
    // Hands them to the popup without waiting for home.
    static void OfferAllRewardsNow();

    static Color PassColor() { return instance->passColor; }
    static Color CurrentColor() { return instance->currentColor; }
    static Color NextColor() { return instance->nextColor; }
    static Picture IconGift() { return instance->iconGift; }
    static Picture IconSpin() { return instance->iconSpin; }
    static Picture IconBoss() { return instance->iconBoss; }
    static Picture IconCoin() { return instance->iconCoin; }
    static Picture IconOutfit() { return instance->iconOutfit; }
    static Picture IconCompleted() { return instance->iconCompleted; }

    void Init();
    void UpdateUI();
    void UpdateUILevel(int currentItemIndex, int completeCount);
    void UpdateRewardBaseOnLevelStage(const GameAchievementData& levelAchievement, const UIRewardInfo& rewardInfo);

    void GetThemeReward(int completeCount);
    void GetOutfitReward(const std::string& key);
    void GetCoinReward(int completeCount);
    void GetGiftReward(int completeCount);

    void WhenCreated() override;

private:
    void RefreshPath();
    void OnLoad(const std::string& key);
    void OnProcessValueChange(const std::string& key);
    void OnProcessNext(const std::string& key, int stepCompleteCount);

    // Queues the offer and waits for home. What it shows in the end is the front of the queue,
    // which may be another routine's offer.
    static Routine OfferAtHome(Action offer);
    static void OfferNextReward();
    Routine DOGetThemeReward(int completeCount);
    Routine DOGetOutfitReward();
    Routine DOGetCoinReward();
    Routine DOGetGiftReward();

    static inline int currentStageIndex = 1;
    // Raised for a reward earned away from home and lowered on the state Idle; this one flag holds
    // back all waiting routines.
    static inline bool isWaitingForClaim = false;
    // First in, first out. An offer leaves the queue before it runs.
    static inline std::deque<Action> rewardsOnTheirWay;
    static const ResetWithScene reset;
};

}  // namespace kb
