/*
 * Runs the result screen, above all the paying of the match's coins. InitResultData resets the
 * state, OnShowResult fills the panel and CountCoins fixes the amounts. From there coins go
 * through Pay in one of three ways: the video button pays the scaled sum, leaving pays the plain
 * one, and BankShownCoins pays the plain one early. `choice` keeps a video and an exit from
 * overlapping, while `counted`, `banked` and a coinEarn of 0 record what is already done.
 */
#include "screens/result/ui_game_over.h"

#include <limits>

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "fighters/character_manager.h"
#include "match/game_core_manager.h"
#include "match/progress/coin_manager.h"
#include "match/progress/game_statistics.h"
#include "match/rivals/fake_user_data.h"
#include "match/rules/game_mode.h"
#include "screens/game_ui_manager.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/home/update_ui_manager.h"
#include "screens/hud/rank_ui_item.h"
#include "screens/popup_rating.h"
#include "screens/result/ui_reward.h"
#include "screens/widgets.h"
#include "services/ads_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace widgets;

bool IsWon() { return GameStateManager::CurrentState() == GameState::Complete; }

int Capped(std::int64_t coins) {
    // Sums are made in 64 bits and cut here to 2147483647, so a huge total cannot wrap to a
    // negative one.
    return static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max()));
}

void RankFighters() {
    const auto rules = GameCoreManager::CurrentGameMode();
    if (!rules) return;
    if (rules->type == GameModeType::KillToWin) CharacterManager::GetCharactersOrderByKill(6);
    if (rules->type == GameModeType::TheOne) CharacterManager::GetCharactersOrderByDeadAt(15);
}

bool IsSomethingWaitingAtHome() {
    return GameAchievementUIManager::IsWaitingForClaim() ||
           (UpdateUIManager::UpdateAvaiable() && !GameUIManager::IsAutoUpgrade());
}

}  // namespace

void UIGameOver::BeginShow(GameState gameState) {
    currentGameState = gameState;
    // From here BankShownCoins may pay, while ScaleCoins waits for IsShow, which is set once the
    // amounts are filled in.
    Status = UIAnimStatus::IsAnimationShow;
    AdsManager::TotalTimePlay += static_cast<float>(GameStatistics::TimePlayInGameEnd);
}

void UIGameOver::ShowRespawnPopup(bool /*autoRespawn*/) {
    BeginShow(GameState::WaitRespawn);
    rebornCount < rebornCountMax ? ShowContinue() : GameStateManager::WaitGameOver();
}

void UIGameOver::Show(GameState gameState) {
    BeginShow(gameState);
    ShowResult();
}

// Strictly above a quarter: a process of 0.25 offers no continue, and 0.26 does while revives are
// left.
bool UIGameOver::IsShowContinue() const { return GameStatistics::Process() > 0.25f && rebornCount < rebornCountMax; }

void UIGameOver::FillRank(const Ranking& rankList, std::shared_ptr<FakeUserData> /*user*/) {
    if (instance && instance->IsActiveAndEnabled()) instance->StartRoutine(instance->DOFillRank(rankList));
}

void UIGameOver::FillCurrentRank(std::shared_ptr<FakeUserData> user) {
    if (instance && user) Write(instance->curentRanklabel, "YOUR RANK: #" + ToText(user->rank));
}

// Takes the list by value, because a reference could dangle or its contents change over the waits
// between rows.
Routine UIGameOver::DOFillRank(Ranking rankList) {
    // Stops at the shorter list: 6 rows and 4 ranked entries fill 4 rows over half a second.
    for (std::size_t i = 0; i < rankItems.size() && i < rankList.size(); ++i) {
        Errors::Guard(Name(), [&] { rankItems[i]->FillData(rankList[i]); });
        co_await Seconds(0.125f);
    }
    co_await EndOfFrame();
}

void UIGameOver::InitResultData() {
    UIGameOverBase::InitResultData();
    choice = Choice::Open;
    counted = false;
    banked = 0;
    Write(coinNormal, "0");
    Write(coinScale, "0");
    Write(coinScaleDetail, "x" + ToText(coinScaleValue));
    SetShown(coinNormalButton, true);
    SetShown(coinScaleButton, true);
    for (const auto& button : {backButton, restartButton, nextButton, forceToMainButton}) SetShown(button, false);
    for (const auto& row : rankItems) Errors::Guard(Name(), [&] { row->Hide(0); });
}

void UIGameOver::OnShowResult() {
    RankFighters();
    // After a win the stage path has already moved on.
    Write(stageName, "Stage " + ToText(GameAchievementUIManager::CurrentStageIndex() - (IsWon() ? 1 : 0)));
    StartRoutine(DOFillRank(CharacterManager::RankList));
    SoundManager::Play(currentGameState == GameState::Complete ? "sfx_results_win" : "sfx_results_lose");
    // BankShownCoins may have counted already, and counting again would add the bonus twice.
    if (!counted) CountCoins();
    if (coinScaleButton) coinScaleButton->onClick.Clear();
    OnClick(coinScaleButton, this, [this] { ScaleCoins(); });
    if (uiReward) uiReward->Init();
    Status = UIAnimStatus::IsShow;
    SuggestionAds();
    DataManager::Save(true);
}

void UIGameOver::CountCoins() {
    const bool won = currentGameState == GameState::Complete;
    int& earned = GameStatistics::coinEarn;
    earned = Capped(std::int64_t{earned} + (won ? CoinManager::CoinBonusWin() : CoinManager::CoinBonusLost()));
    // At level 0 the player gets at least CoinUpgrade: with 40 earned and a value of 100, the
    // total becomes 100, and the scaled sum is worked out from that.
    if (userData()->updateData()->level == 0) earned = std::max(earned, CoinManager::CoinUpgrade());
    GameStatistics::coinScale = Capped(std::int64_t{coinScaleValue} * earned);
    SetShown(coinScaleButton, earned > 0);  // Nobody should watch a video for nothing.
    Write(coinNormal, ToText(earned));
    Write(coinScale, ToText(GameStatistics::coinScale));
    counted = true;
}

void UIGameOver::BankShownCoins() {
    const GameState state = GameStateManager::CurrentState();
    const bool onShow = Status == UIAnimStatus::IsAnimationShow || Status == UIAnimStatus::IsShow;
    if ((state != GameState::GameOver && state != GameState::Complete) || !onShow || choice == Choice::Leaving) return;
    // Before the panel is in, its coins are counted now, and it shows what was paid.
    if (!counted) CountCoins();
    if (GameStatistics::coinEarn <= 0) return;
    // Kept for ScaleCoins, and added before Pay sets coinEarn to 0. With 100 earned and a scale of
    // 3, 100 is paid now and a later video adds 300 - 100 = 200.
    banked += GameStatistics::coinEarn;
    Pay(GameStatistics::coinEarn, {});
}

void UIGameOver::ShowButton() {
    SetShown(backButton, true);
    SetShown(IsWon() ? nextButton : restartButton, true);
    CheckScreenshot();
}

void UIGameOver::SuggestionAds() {
    ShowButton();
    PopupRating::Show();
}

void UIGameOver::Pay(int coins, const Handle<Text>& from) {
    CoinManager::Add(coins, from ? &from->transform : nullptr);
    GameStatistics::coinEarn = 0;
    DataManager::Save(true);
}

void UIGameOver::ScaleCoins() {
    // Before the result is filled in, the amount is still the last match's.
    if (choice != Choice::Open || Status != UIAnimStatus::IsShow) return;
    if (!RequireConnection()) return;
    // Blocks a second video and the ways out through BankAndLeave until the result comes back.
    choice = Choice::AwaitingVideo;
    const auto onResult = [self = Handle(this)](AdEvent result) {
        // The panel may be gone when the video ends, so the handle is checked before use.
        if (!self) return;
        // Reopened on any result, so after a failed video the player can try again or leave with
        // the plain coins.
        self->choice = Choice::Open;
        if (result != AdEvent::Success) return AdsManager::ShowNoticeOnFail(result);
        self->Pay(std::max(GameStatistics::coinScale - self->banked, 0), self->coinScale);
        SetShown(self->coinNormalButton, false);
        SetShown(self->coinScaleButton, false);
    };
    AdsManager::ShowVideoReward(onResult, "ScaleCoin", "X" + ToText(coinScaleValue));
}

void UIGameOver::BankAndLeave(std::string placement, Action leave) {
    if (choice != Choice::Open) return;
    // Stays so until InitResultData, so a second press within the 0.25 s delay does nothing.
    choice = Choice::Leaving;
    // Already 0 if a video or BankShownCoins has paid, so the same coins are not paid again on the
    // way out.
    if (GameStatistics::coinEarn > 0) Pay(GameStatistics::coinEarn, coinNormal);
    const auto go = [this, placement, leave] {
        // No callback is passed: `leave` follows at once and does not wait for the advert's
        // result.
        CheckToShowInterstitialAds(placement, nullptr);
        leave();
    };
    Tweens::DelayedCall(this, 0.25f, go, true);
}

void UIGameOver::Back(Action onDone) {
    BankAndLeave("backOnResult", [this, onDone] { UIGameOverBase::Back(onDone); });
}

void UIGameOver::Restart() {
    // Back goes through BankAndLeave too, so the coins are still paid on this detour.
    if (IsSomethingWaitingAtHome()) return Back();
    BankAndLeave("restartOnResult", [this] { UIGameOverBase::Restart(); });
}

void UIGameOver::Next() {
    if (IsSomethingWaitingAtHome()) return Back();
    BankAndLeave("nextOnResult", [this] { UIGameOverBase::Next(); });
}

void UIGameOver::CheckToShowInterstitialAds(const std::string& placement, Action onDone) {
    // On this return onDone is not called, so a caller must not rely on it to continue.
    if (GameAchievementUIManager::IsWaitingForClaim()) return;
    const auto onResult = [onDone](AdEvent) {
        UIToast::Hide();
        CallIfSet(onDone);
    };
    AdsManager::ShowInterstitial(onResult, Name(), placement);
}

}  // namespace kb
