/*
 * Passes match standings to the rows and labels of the ranking board. The static calls work on the
 * registered instance, and FillData sends each profile through FillRow, which also picks the
 * player's kills out of whichever profile is marked as the user.
 */
#include "screens/hud/rank_ui_manager.h"

#include "data/core_config.h"
#include "engine/core/format.h"
#include "match/rivals/fake_user_data.h"
#include "screens/hud/rank_ui_item.h"
#include "screens/widgets.h"

namespace kb {

using namespace widgets;

RankUIManager::RankUIManager() : rankMode(GameModeType::KillToWin) {}

void RankUIManager::WhenCreated() {
    // Must precede SetGameMode, which returns at once without an instance.
    instance = this;
    SetGameMode(9, GameModeType::KillToWin);
}

void RankUIManager::SetGameMode(int totalEnemy, GameModeType mode) {
    if (!instance) return;
    instance->rankMode = mode;
    FillData(nullptr, nullptr, nullptr, nullptr);
    // Only TheOne passes a total: 9 enemies read "0/9" there and a plain "0" in other modes. It
    // comes after the rows are cleared.
    FillKillNumber(0, mode == GameModeType::TheOne ? totalEnemy : 0);
}

void RankUIManager::FillData(std::shared_ptr<FakeUserData> rank_1, std::shared_ptr<FakeUserData> rank_2,
                             std::shared_ptr<FakeUserData> rank_3, std::shared_ptr<FakeUserData> user) {
    if (!instance) return;
    instance->FillRow(instance->rank_1, rank_1);
    instance->FillRow(instance->rank_2, rank_2);
    instance->FillRow(instance->rank_3, rank_3);
    instance->FillRow(instance->rank_user, user);
}

void RankUIManager::FillRow(const Handle<RankUIItem>& row, const std::shared_ptr<FakeUserData>& profile) {
    // Written before the row check, so the counter works even when that row is not set.
    if (profile && profile->isUser) Write(killNumber, ToText(profile->kill));
    if (!row) return;
    // A missing profile fades the row out instead of leaving old data on it.
    profile ? row->FillData(profile) : row->Hide(0.125f);
}

void RankUIManager::FillKillNumber(int dead, int total) {
    if (instance) Write(instance->killNumber, total != 0 ? ToText(dead) + "/" + ToText(total) : ToText(dead));
}

void RankUIManager::FillMission(const std::string& content) {
    if (instance) Write(instance->missionLabel, content);
}

}  // namespace kb
