#pragma once

#include "foundation/records/record.h"

namespace kb {

enum class RebornType { Continue, Checkpoint };
enum class RebornBy { Free, Coin, Diamond, Ads };

const EnumInfo& Describe(RebornType);
const EnumInfo& Describe(RebornBy);

struct AdsConfig {
    int timePlayToShowAds = 90;       // Seconds between interstitials.
    int timePlayRedueToShowAds = 30;  // Seconds of play added for each one already shown.
    RebornType rebornType = RebornType::Continue;
    RebornBy rebornBy = RebornBy::Ads;

    void ListMembers(Members& members);
};

// The settings of a run: authored, then overridden by remote configuration. A switch is an int, on at 1.
struct GameConfig : AdsConfig {
    static constexpr StoredName kStoredName{"GameConfig"};

    // These three are neither authored nor saved.
    int liveAtStart = 3;
    int liveAtReborn = 3;
    std::string remoteStatus;

    int playAtFirstTime = 0;
    int pushLocal = 8;
    int suggestUpdateVersion = 1909090100;
    std::string defaultCharacter;
    std::string defaultTheme;
    int coinUpdateLevelBase = 50;
    int autoFindTarget = 0;
    float autoAttack = 2;  // Divides the player's attack cooldown.
    int autoUpgrade = 1;
    float enemyTargetOnMainScale = 0.5f;
    float enemyBuffScale = 1;
    float enemyAIScale = 1;
    float enemyLevelDependence = 0.5f;
    float enemyStageDependenceMax = 0.8f;
    float hpPercentLostOnFall = 1;
    int characterUnlockStep = 1;  // Stages between one character's being offered and the next's.
    int totalPlayerMin = 4;
    int totalPlayerMax = 8;
    int totalPlayerStep = 1;  // Fighters added every `totalPlayerStage` stages.
    int totalPlayerStage = 3;
    int startWinCount = 25;  // Of `startPlayCount` matches assumed before the first.
    int startPlayCount = 50;
    float winStreakScale = 1;
    float loseStreakScale = 1;
    int isTutorial = 0;
    float winScaleCoin = 1;
    int showLeadboard = 0;
    int rewardCoin = 0;
    int rewardGift = 0;
    int promtRateAtWin = 5;
    int autoRewardToInter = 1;
    int autoInterToReward = 1;
    int autoSignInGoogle = 1;

    void ListMembers(Members& members);
};

// The authored settings.
struct ConfigData {
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();

    void ListMembers(Members& members) { members.Add("config", config); }
};

}  // namespace kb
