/*
 * Runs the end of a match: a revival is offered against a countdown, and then either the match
 * goes on or the result comes in. ShowContinue opens the offer and starts the countdown, which
 * ends in NoReborn unless Reborn comes first. `offer` is shared by the buttons, the countdown and
 * the video callback, and settles which answer counts. Reborn, Back, Restart and Next go through
 * Hide and change the game state only from its callback, once the screen has gone.
 */
#include "screens/result/ui_game_over_base.h"

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "foundation/transform_extend.h"
#include "match/game_core_manager.h"
#include "match/progress/coin_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/widgets.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace widgets;

constexpr float kCountDownStep = 0.1f;
constexpr float kExpired = 9999;
// The choices appear when the countdown shows this number.
constexpr int kChoicesFrom = 3;

GameState State() { return GameStateManager::CurrentState(); }

// Without a main player in the match the rank comes from the main user's profile, and without
// either it reads 0.
std::string PlayerRank() {
    const auto player = GameCoreManager::MainPlayer();
    const auto profile = player ? player->USER_DATA() : CharacterManager::MainUser();
    return ToText(profile ? profile->rank : 0);
}

std::string KillerLine() {
    const auto killer = CharacterManager::Killer();
    if (!killer) return "Try one more time!";
    return "You've been killed by <size=28><color=#FFAA00>" + killer->name + "</color></size>";
}

// A popup that is still moving in or out counts as showing; only IsHide ends it.
bool IsPopupShowing() {
    const auto popup = UIManager::CurPopup();
    return popup && popup->Status() != UIAnimStatus::IsHide;
}

void HidePanel(const Handle<UIAnimation>& panel) {
    if (panel) panel->Hide();
}

}  // namespace

// The header only declares these enums, so the starting values are set here, where the enumerators
// are known.
GameOverPanels::GameOverPanels() : rebornType(RebornType::Continue), rebornBy(RebornBy::Ads) {}

std::shared_ptr<UserData> GameOverPanels::userData() { return DataManager::UserData(); }
std::shared_ptr<GameConfig> GameOverPanels::gameConfig() { return DataManager::GameConfig(); }
std::shared_ptr<StageData> GameOverPanels::currentStage() { return DataManager::CurrentStage(); }

void GameOverPanels::WhenCreated() {
    if (!anim) anim = object.Get<UIAnimation>();
    SetShown(animResult, true);
    SetShown(animContinue, true);
    GameStateManager::OnStateChanged.Subscribe(this, &GameOverPanels::OnStateChanged);
}

void GameOverPanels::BeforeFirstFrame() {
    OnClick(backButton, this, [this] { Back(); });
    OnClick(restartButton, this, [this] { Restart(); });
    OnClick(rebornByAdsButton, this, [this] { RebornByAds(); });
    OnClick(nextButton, this, [this] { Next(); });
    OnClick(forceToMainButton, this, [this] { Back(); });
    OnClick(shareButton, this, [this] { Share(); });
    OnClick(rebornBySkipButton, this, [this] { SkipCountDown(); });
    OnClick(noThanksButton, this, [this] { NoReborn(); });
    Write(stageName, "");
    Write(stageSubName, "");
}

void GameOverPanels::AfterFrame() {
    if (Input::Get().WasPressed(Key::Escape)) SkipCountDown();
}

// However the last match was left, a new one has all its revivals.
void GameOverPanels::OnStateChanged(GameState current, GameState last) {
    // Init is kept from clearing the count when a revival led to it, as the same match goes on:
    // after two revivals the count stays 2, and rebornCountMax can still be reached.
    const bool revived = last == GameState::RebornContinue || last == GameState::RebornCheckPoint;
    if (current == GameState::Init && !revived) rebornCount = 0;
}

// Both answer buttons start hidden for each offer, and ShowCountDown brings them in when the
// number is low enough.
void GameOverPanels::InitRebornData() {
    rebornType = gameConfig()->rebornType;
    SetShown(rebornByAdsButton, false);
    SetShown(noThanksButton, false);
    Write(rebornByDes, "RANK #" + PlayerRank());
    Write(rebornByCountDownText, ToText(rebornElapsedMaxTime));
    Write(rebornByInfo, KillerLine());
}

void GameOverPanels::InitRespawnData() { Write(respawnTitle, "YOUR RANK IS #" + PlayerRank()); }

void GameOverPanels::ShowContinue() {
    Status = UIAnimStatus::IsAnimationShow;
    offer = Offer::Open;
    InitRebornData();
    const auto startCounting = [this] {
        // A countdown left from an earlier offer would run beside the new one and advance the same
        // rebornElapsedTime twice as fast.
        countDown.Stop();
        countDown = StartRoutine(DORebornCountDown());
    };
    // The countdown waits for both animations, so the player loses no time while the panel is
    // coming in.
    anim->Show([this, startCounting] { animContinue->Show(nullptr, startCounting); });
}

Routine GameOverPanels::DORebornCountDown() {
    Write(rebornByCountDownText, FormatNumber(rebornElapsedMaxTime, "#0"));
    while (Time::Scale() != 1) co_await NextFrame();
    // The offer is reported only here, after the wait for normal time scale, and so once for each
    // countdown that gets going.
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Offer, placementReborn, currentStage()->id);
    // Escape adds to the elapsed time even when no offer is up, so whatever has gathered is
    // cleared before counting.
    delta = rebornElapsedTime = 0;
    timeStr = timeStrLast = "";
    while (rebornElapsedTime < static_cast<float>(rebornElapsedMaxTime)) {
        // Under a popup the number, the sound and the buttons stand still, but the time below
        // still runs.
        if (!IsPopupShowing()) ShowCountDown();
        rebornElapsedTime += kCountDownStep;
        co_await Seconds(kCountDownStep);
        while (offer == Offer::AwaitingVideo) co_await NextFrame();
    }
    rebornElapsedTime = kExpired;
    NoReborn();
}

// Rounds the time left down. With 5 seconds in all and 1.5 gone, 3.5 are left: the text shows 3,
// delta is 0.7 and the buttons appear. The 5 therefore lasts a single step, and 0 shows during the
// last second.
void GameOverPanels::ShowCountDown() {
    const auto length = static_cast<float>(rebornElapsedMaxTime);
    delta = 1 - rebornElapsedTime / length;
    if (!rebornByCountDownText) return;
    const int left = static_cast<int>(std::floor(length - rebornElapsedTime));
    if (left <= kChoicesFrom) {
        SetShown(rebornByAdsButton, true);
        SetShown(noThanksButton, true);
    }
    timeStrLast = FormatNumber(left, "#0");
    // This runs about ten times a second, but the text, its bounce and the sound are due once per
    // number. The exchange stores the new text and compares the old one with it, so an unchanged
    // number ends here.
    if (std::exchange(timeStr, timeStrLast) == timeStrLast) return;
    rebornByCountDownText->SetText(timeStr);
    TransformExtend::DOScale(rebornByCountDownText->transform, 1.5f, 1, 0.25f, 0.01f);
    // The remainder alternates between two sounds: 3 plays sfx_timer_1, 2 plays sfx_timer_0.
    SoundManager::Play("sfx_timer_" + ToText(left % 2));
}

// Reached from the button and from the end of the countdown. While a video is awaited or once an
// answer is in, it does nothing.
void GameOverPanels::NoReborn() {
    if (offer != Offer::Open) return;
    countDown.Stop();
    const GameState declinedIn = State();
    if (declinedIn != GameState::GameOver && declinedIn != GameState::WaitRespawn) return;
    offer = Offer::Answered;
    animContinue->Hide([this, declinedIn] {
        UIToast::Hide();
        if (declinedIn == GameState::GameOver) Log::Info("animContinue: Hide - GameStateManager: " + ToText(State()));
        // The state may have moved on during the hide animation, and then neither the result nor
        // the wait for the game's end may follow.
        if (State() != declinedIn) return;
        declinedIn == GameState::GameOver ? ShowResult() : GameStateManager::WaitGameOver();
    });
}

void GameOverPanels::RebornByAds() {
    if (offer != Offer::Open) return;
    // Holds the countdown in its inner loop and shuts out the other answers until the video
    // reports back.
    offer = Offer::AwaitingVideo;
    rebornElapsedTime = 0;
    // The video can outlast the screen, so the callback holds a handle and checks it before
    // touching anything.
    const auto onResult = [self = Handle(this)](AdEvent result) {
        if (!self) return;
        self->offer = Offer::Open;
        if (result == AdEvent::Success) return self->Reborn();
        // Escape can still add seconds while the video is awaited. Clearing them again gives a
        // failed video the full countdown.
        self->rebornElapsedTime = 0;
        AdsManager::ShowNoticeOnFail(result);
    };
    AdsManager::ShowVideoReward(onResult, placementReborn, currentStage()->id);
}

void GameOverPanels::RebornByFree() {
    if (offer == Offer::Open) Reborn();
}

// A press restarts the countdown even when the coins fall short. With 40 coins against a total of
// 50 nothing is taken and the offer stays open.
void GameOverPanels::RebornByCoin() {
    if (offer != Offer::Open) return;
    rebornElapsedTime = 0;
    if (CoinManager::totalCoin() < rebornByCoinTotalCost) return;
    CoinManager::Add(-rebornByCoinTotalCost);
    Reborn();
}

void GameOverPanels::RebornByDiamond() { Log::Error("RebornByDiamond NOT IMPLEMENT"); }

// Callers check that the offer is open; from here on it is answered, and the countdown is stopped
// with the other routines.
void GameOverPanels::Reborn() {
    offer = Offer::Answered;
    StopAllRoutines();
    UIToast::Hide();
    // The state is read when the delay ends, not at the press: a player waiting to respawn
    // respawns, and otherwise rebornType picks the checkpoint or the place of death's
    // continuation.
    const auto resume = [this] {
        if (State() == GameState::WaitRespawn) return GameStateManager::Respawn();
        rebornType == RebornType::Checkpoint ? GameStateManager::RebornCheckPoint()
                                             : GameStateManager::RebornContinue();
    };
    Hide([this, resume] {
        ++rebornCount;
        Tweens::DelayedCall(this, 0.5f, resume, true);
    });
}

// The contents are filled in before the panel moves, and OnShowResult follows when it has arrived.
void GameOverPanels::ShowResult() {
    HidePanel(animContinue);
    HidePanel(animRespawn);
    respawnCoroutine.Stop();
    InitResultData();
    Status = UIAnimStatus::IsAnimationShow;
    const auto showPanel = [this] { animResult->Show(nullptr, [this] { OnShowResult(); }); };
    // Coming from a declined offer the outer frame is already up, so only the inner panel has to
    // be shown.
    anim->Status() == UIAnimStatus::IsShow ? showPanel() : anim->Show(showPanel);
}

void GameOverPanels::InitResultData() {
    Write(stageName, "");
    Write(stageSubName, "");
    if (winTxt && loseTxt) {
        // In a state other than Complete or GameOver both signs are off.
        winTxt->SetActive(State() == GameState::Complete);
        loseTxt->SetActive(State() == GameState::GameOver);
    }
    // The button stays away until OfferToShare has a picture for it.
    SetShown(shareButton, false);
}

void GameOverPanels::Hide(Action onHideDone) {
    // A screen that is hidden already runs no callback, and would stay "hiding".
    if (Status != UIAnimStatus::IsHide) Status = UIAnimStatus::IsAnimationHide;
    for (const auto& panel : {animResult, animContinue, animRespawn}) HidePanel(panel);
    anim->Hide([this, onHideDone] {
        // The caller's action runs before Status becomes IsHide.
        CallIfSet(onHideDone);
        Status = UIAnimStatus::IsHide;
    });
}

// Clears the revival count at once, without waiting for the animation. Reborn calls Hide directly
// instead, because it has to keep counting.
void GameOverPanels::Leave(Action onHidden) {
    rebornCount = 0;
    Hide(std::move(onHidden));
}

void GameOverPanels::Back(Action onDone) {
    Leave([onDone] {
        // The game is idle before onDone runs, so the caller can build on that state.
        GameStateManager::Idle();
        CallIfSet(onDone);
    });
}

void GameOverPanels::Restart() { Leave(GameStateManager::Restart); }
void GameOverPanels::Next() { Leave(GameStateManager::Next); }

// Prefers a picture taken during the match. Without one it saves a screenshot and loads it back,
// and the button appears only if both steps succeed.
void GameOverPanels::CheckScreenshot() {
    if (!shareButton || !shareImage) return;
    if (auto picture = UIManager::SpriteScreenshotInGame()) {
        Log::Info("CheckScreenshot SpriteScreenshotInGame");
        return OfferToShare(std::move(picture));
    }
    // Otherwise the picture of an earlier match would remain while the new one is loading.
    shareImage->sprite = nullptr;
    UIManager::SaveScreenShot([self = Handle(this)](bool saved) {
        if (!saved) return;
        UIManager::GetScreenShot([self](std::shared_ptr<Sprite> picture) {
            if (self && picture) self->OfferToShare(std::move(picture));
        });
    });
}

void GameOverPanels::OfferToShare(std::shared_ptr<Sprite> picture) {
    shareImage->sprite = std::move(picture);
    SetShown(shareButton, true);
}

// Takes a fresh screenshot before sharing, and if that cannot be saved the button is withdrawn.
// The event is logged before the outcome is known.
void GameOverPanels::Share() {
    if (!shareButton || !shareButton->object.IsActiveInHierarchy()) return;
    AnalyticsManager::LogEvent("ShareScreenshot");
    UIManager::SaveScreenShot([self = Handle(this)](bool saved) {
        if (!self) return;
        saved ? UIManager::ShareScreenshotInGame(self->shareTitle, self->shareMessage)
              : SetShown(self->shareButton, false);
    });
}

}  // namespace kb
