/*
 * Runs the panel where the player buys levels with coins. Loaded data and enabling the panel
 * refresh it through UpdateDisplay, while a change in coins goes only to ShowAffordability.
 * LevelUp charges the coins, raises the level and saves, then redraws the panel and posts the
 * score. Level and win count live in the shared user data, which is fetched anew for each use.
 */
#include "screens/home/update_ui_manager.h"

#include <fmt/core.h>

#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/platform/settings.h"
#include "fighters/character_control.h"
#include "match/game_core_manager.h"
#include "match/progress/coin_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/hud/ui_tutorial_button.h"
#include "screens/shops/popup_in_app.h"
#include "services/analytics_manager.h"
#include "services/gpgs_manager.h"

namespace kb {

std::shared_ptr<UserUpdateData> UpdateUIManager::UpdateData() { return DataManager::UserUpdateData(); }
std::shared_ptr<CoreConfig> UpdateUIManager::CoreConfig() { return DataManager::CoreConfig(); }
int UpdateUIManager::costUpdateLevel() { return CoinManager::CoinUpgrade(); }
// The last level is ruled out first, so no cost is asked for a level that does not exist.
bool UpdateUIManager::UpdateAvaiable() { return !AtLastLevel() && CoinManager::totalCoin() >= costUpdateLevel(); }

bool UpdateUIManager::AtLastLevel() {
    const auto record = UpdateData();
    return record && record->level >= Counter::Most<int>();
}
std::string UpdateUIManager::LeaderboardId() { return Settings::GetString("leaderboardId"); }

void UpdateUIManager::WhenCreated() {
    instance = this;
    if (!anim) anim = object.Get<UIAnimation>();
    DataManager::OnLoaded.Subscribe(this, [this](auto) {
        dataLoaded = true;
        UpdateDisplay();
    });
    GPGSManager::OnSignIn.Subscribe(this, [this](SignInStatus status) {
        // Brings the leaderboard up to the current level, which may have been reached before the
        // sign-in.
        if (status == SignInStatus::Success) SubmitLevelToGPGS();
    });
    UserData::OnCoinChanged.Subscribe(this, &UpdateUIManager::ShowAffordability);
}

void UpdateUIManager::BeforeFirstFrame() { updateButton->onClick.Subscribe(this, &UpdateUIManager::LevelUp); }

void UpdateUIManager::WhenEnabled() {
    const GameState state = GameStateManager::CurrentState();
    // In other states the panel keeps what it last showed.
    if (state == GameState::Idle || state == GameState::Complete || state == GameState::GameOver) UpdateDisplay();
}

void UpdateUIManager::LevelUp() {
    // The most that the save holds: there is nothing more to buy, and so nothing to offer coins for.
    if (AtLastLevel()) return;
    const auto main = GameCoreManager::MainPlayer();
    if (!UpdateAvaiable() || !main) {
        if (const auto offer = GameUIManager::PopupInApp()) offer->Show();
        return;
    }
    main->DoPowerUp(true, true);
    // The cost is read before the level is raised below, so the charge is for the level that was
    // checked above.
    CoinManager::Add(-costUpdateLevel());
    UserUpdateData& record = *UpdateData();
    Counter::Add(record.level, 1);
    // Each level takes something off the win count, but at least 1 remains, because UpdateDisplay
    // hides the panel at 0: a count of 2 less 3 gives 1.
    record.winCount =
        std::max(Counter::Added(record.winCount, -CoreConfig()->winCountReducePerLevel, -Counter::Most<float>()), 1.0f);
    DataManager::Save(true);  // Last, so that a crash cannot keep the charge and lose the level.
    UpdateDisplay();
    AnalyticsManager::LogLevelUp();
    SubmitLevelToGPGS();
}

void UpdateUIManager::SubmitLevelToGPGS() {
    if (const auto record = UpdateData()) GPGSManager::PostScore(record->level, LeaderboardId());
}

void UpdateUIManager::UpdateDisplay() {
    const auto record = UpdateData();
    const auto core = CoreConfig();
    // The order matters: the record is read only once the data has loaded.
    const bool hasWon = dataLoaded && record->winCount != 0;
    leaderBoardGameObject->SetActive(hasWon && DataManager::GameConfig()->showLeadboard != 0);
    const bool offered = hasWon && core && !GameUIManager::IsAutoUpgrade();
    updateLevelGameObject->SetActive(offered);
    if (!offered) return;

    updateCostLabel->SetText(ToText(costUpdateLevel()));
    levelCurrentLabel->SetText(ToText(record->level));
    hpCurrentLabel->SetText(ToText(core->GetCurrentHp()));
    hpNextLabel->SetText(ToText(core->hpPerLevel));
    dmgCurrentLabel->SetText(ToText(core->GetCurrentDamage()));
    dmgNextLabel->SetText(ToText(core->damagePerLevel));
    if (rankPointLabel) rankPointLabel->SetText(ToText(core->GetCurrentRankPoints()) + "pts");
    // Cuts the fractions off before printing, since the format alone would round: 2.7 wins show as
    // 2, not 3.
    if (winRateLabel) {
        winRateLabel->SetText(
            fmt::format("{:.0f}/{:.0f}", std::trunc(record->winCount), std::trunc(record->playCount)));
    }
    ShowAffordability();
    // The lesson's veil would cover a gift. The home screen asks again once the gifts are over.
    if (GameAchievementUIManager::IsRewardOnItsWay()) return;
    // The lesson starts only when the player can pay for a level.
    if (UpdateAvaiable() && GameUIManager::IsTutorial() && uITutorialButton) uITutorialButton->SetActive();
}

// Takes the notice and the button's look from the same test, so that they agree. An animator that
// is absent or not active gets no trigger, which lets this run on a coin change while the panel is
// hidden.
void UpdateUIManager::ShowAffordability() {
    noticeObject->SetActive(UpdateAvaiable());
    Animator* animator = updateButton->object.GetInChildren<Animator>();
    if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger(UpdateAvaiable() ? "Selected" : "Normal");
}

}  // namespace kb
