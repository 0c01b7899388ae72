/*
 * Names the values of the two reborn enums and lists the fields of the ad settings and the game
 * settings under their text names. GameConfig builds on AdsConfig, so its list ends with that of
 * its base.
 */
#include "data/game_config.h"

namespace kb {

// ToText-style lookups go by number, so each number here must equal the enumerator's value in the
// header.
const EnumInfo& Describe(RebornType) {
    static const EnumInfo info{{"RebornType"}, {{0, "Continue"}, {1, "Checkpoint"}}};
    return info;
}

const EnumInfo& Describe(RebornBy) {
    static const EnumInfo info{{"RebornBy"}, {{0, "Free"}, {1, "Coin"}, {2, "Diamond"}, {3, "Ads"}}};
    return info;
}

void AdsConfig::ListMembers(Members& members) {
    members.Add("timePlayToShowAds", timePlayToShowAds);
    members.Add("timePlayRedueToShowAds", timePlayRedueToShowAds);
    members.Add("rebornType", rebornType);
    members.Add("rebornBy", rebornBy);
}

void GameConfig::ListMembers(Members& members) {
    members.Add("playAtFirstTime", playAtFirstTime);
    members.Add("pushLocal", pushLocal);
    members.Add("suggestUpdateVersion", suggestUpdateVersion);
    members.Add("defaultCharacter", defaultCharacter, Members::Empty::Stored);
    members.Add("defaultTheme", defaultTheme, Members::Empty::Stored);
    members.Add("coinUpdateLevelBase", coinUpdateLevelBase);
    members.Add("autoFindTarget", autoFindTarget);
    members.Add("autoAttack", autoAttack);
    members.Add("autoUpgrade", autoUpgrade);
    // CoreConfig accepts 0 for this scale and the next, but takes an enemyAIScale of 0 or less as
    // 1, because it divides by it.
    members.Add("enemyTargetOnMainScale", enemyTargetOnMainScale);
    members.Add("enemyBuffScale", enemyBuffScale);
    members.Add("enemyAIScale", enemyAIScale);
    members.Add("enemyLevelDependence", enemyLevelDependence);
    members.Add("enemyStageDependenceMax", enemyStageDependenceMax);
    members.Add("hpPercentLostOnFall", hpPercentLostOnFall);
    members.Add("characterUnlockStep", characterUnlockStep);
    // CoreConfig::GetEnemyCount() uses its own numbers for all four unless the minimum, the
    // maximum and totalPlayerStage are at least 1.
    members.Add("totalPlayerMin", totalPlayerMin);
    members.Add("totalPlayerMax", totalPlayerMax);
    members.Add("totalPlayerStep", totalPlayerStep);
    members.Add("totalPlayerStage", totalPlayerStage);
    members.Add("startWinCount", startWinCount);
    members.Add("startPlayCount", startPlayCount);
    members.Add("winStreakScale", winStreakScale);
    members.Add("loseStreakScale", loseStreakScale);
    members.Add("isTutorial", isTutorial);
    members.Add("winScaleCoin", winScaleCoin);
    members.Add("showLeadboard", showLeadboard);
    members.Add("rewardCoin", rewardCoin);
    members.Add("rewardGift", rewardGift);
    members.Add("promtRateAtWin", promtRateAtWin);
    members.Add("autoRewardToInter", autoRewardToInter);
    members.Add("autoInterToReward", autoInterToReward);
    members.Add("autoSignInGoogle", autoSignInGoogle);
    // This method hides the one of the base, so without the explicit call the ad and reborn
    // settings would be left out.
    AdsConfig::ListMembers(members);
}

}  // namespace kb
