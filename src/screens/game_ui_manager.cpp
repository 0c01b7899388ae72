/*
 * Turns changes of game state into screens, music and popups, and handles the back key. A match is
 * reached from home through LeaveHome, and the in-game screen waits for the loading bar to fill.
 * Endings and respawns are put off through AfterWaiting, which looks at the state again before it
 * acts, and both outcomes end in ShowResult. When the app is paused or quits, rewards are granted
 * before they can be lost.
 */
#include "screens/game_ui_manager.h"

#include <fmt/core.h>

#include "audio/load_game_content.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "data/core_config.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "match/game_core_manager.h"
#include "match/rules/game_mode.h"
#include "screens/home/game_achievement_ui_manager.h"
#include "screens/hud/ui_in_game.h"
#include "screens/popup_reward.h"
#include "screens/result/ui_game_over.h"
#include "screens/ui_load_game.h"
#include "ui/popup_mes.h"
#include "ui/ui_manager.h"
#include "ui/ui_toggle.h"

namespace kb {
namespace {

constexpr float kMusicFadeIn = 1;
constexpr float kMusicFadeOut = 1.5f;

const ResetWithScene reset(GameUIManager::TutorialIsShowing);

GameState State() { return GameStateManager::CurrentState(); }

bool IsAnyMoving(const UIManager::Panels& panels) {
    return std::ranges::any_of(panels, [](const Handle<UIAnimation>& panel) { return panel && panel->IsAnimation(); });
}

// Of two panels, the one with the greater path is drawn in front.
std::vector<int> DrawingPath(const Transform& panel) {
    // Sibling indexes from the root down, compared level by level: {0, 2} lies behind its own
    // child {0, 2, 1}, and both lie behind {1}.
    std::vector<int> path;
    for (const Transform* node = &panel; node; node = node->Parent()) path.insert(path.begin(), node->SiblingIndex());
    return path;
}

Handle<UIAnimation> TopPopup() {
    Handle<UIAnimation> top;
    for (const Handle<UIAnimation>& popup : UIManager::listPopup()) {
        // Popups that are still opening or closing do not count, only those fully shown.
        if (!popup || popup->Status() != UIAnimStatus::IsShow) continue;
        if (!top || DrawingPath(popup->transform) > DrawingPath(top->transform)) top = popup;
    }
    return top;
}

void AskToQuit() {
    PopupMes::Show("QUIT!?", "Do you realy want to quit!?", "Cancel", nullptr, "Quit", [] {
        DataManager::Save(true);
        Application::Quit();
    });
}

}  // namespace

bool GameUIManager::HideObjAds() { return instance && instance->hideObjAds && instance->hideObjAds->isOn(); }
// Reads as off while there is no config, as does IsTutorial.
bool GameUIManager::IsAutoUpgrade() { return DataManager::GameConfig() && DataManager::GameConfig()->autoUpgrade == 1; }
bool GameUIManager::IsTutorial() { return DataManager::GameConfig() && DataManager::GameConfig()->isTutorial == 1; }

void GameUIManager::WhenCreated() {
    GameManagerBase::WhenCreated();
    if (splashScreen) splashScreen->object.SetActive(true);
    startLoadTime = WallClock::Now();
}

void GameUIManager::BeforeFirstFrame() {
    GameManagerBase::BeforeFirstFrame();
    StartRoutine(LoadGameData());
}

// A phone may end a paused game without a word: what the player has been shown as theirs is granted and saved first.
void GameUIManager::WhenAppPaused(bool paused) {
    if (!paused) return;
    if (gameOverScreen) gameOverScreen->BankShownCoins();
    PopupReward::GrantWhatIsShown();
}

// Whatever earned a reward is already saved as spent, so a reward that is not granted now is lost.
void GameUIManager::WhenAppQuits() {
    if (gameOverScreen) gameOverScreen->BankShownCoins();
    GameAchievementUIManager::OfferAllRewardsNow();
    PopupReward::GrantWhatIsOwed();
}

void GameUIManager::LoadGameToPlay() { StartRoutine(LeaveHome()); }

// Home sets Idle once it has come in, which would bring it back over a match that had been asked for by then.
Routine GameUIManager::LeaveHome() {
    while (mainScreen->IsAnimation()) co_await NextFrame();
    mainScreen->Hide([] {
        // The state is read again inside the callback, because it may have changed since the
        // hiding began.
        if (State() == GameState::Idle) GameStateManager::LoadGame();
    });
}

Routine GameUIManager::WaitToAutoPlay() {
    for (bool ready = false; !ready;) {
        // Read before the wait, so Play follows a tenth of a second after Ready is first seen,
        // without another look at the state.
        ready = State() == GameState::Ready;
        co_await Seconds(0.1f);
    }
    GameStateManager::Play();
}

void GameUIManager::IdleGame() {
    UILoadGame::Hide();
    if (mainScreen) mainScreen->Show();
    if (inGameScreen) inGameScreen->Hide();
    if (gameOverScreen) gameOverScreen->Hide();
}

void GameUIManager::LoadGame() {
    LoadGameContent::PrepairDataToPlay(DataManager::CurrentStage(), [](bool ready) {
        // Only failure is dealt with here: the game goes back to Idle, and with it to the home
        // screen.
        if (!ready) GameStateManager::Idle(true);
    });
}

void GameUIManager::InitGame() {
    for (const Handle<UIAnimation>& popup : UIManager::listPopup()) {
        if (popup) popup->Hide();
    }
    // Drops the calls that AfterWaiting has tied to this manager, so an ending left from the last
    // match cannot act on the new one. RestartGame ties its call to the scene object instead.
    Tweens::Kill(this);
}

void GameUIManager::ReadyGame() {
    StartRoutine(WaitForLoading([this] {
        if (inGameScreen) inGameScreen->Show();
    }));
}

Routine GameUIManager::WaitForLoading(Action onComplete) {
    // Each frame moves the bar one step on. If it is already full, the screen is hidden and
    // onComplete runs without a wait.
    while (UILoadGame::currentProcess < 1) {
        UILoadGame::Process(0, 1, UILoadGame::kStep);
        co_await NextFrame();
    }
    UILoadGame::Hide();
    onComplete();
}

void GameUIManager::PlayGame() { MusicManager::UnPause(kMusicFadeIn); }
void GameUIManager::PauseGame() { MusicManager::Pause(); }
void GameUIManager::ResumeGame() { MusicManager::UnPause(kMusicFadeIn); }
void GameUIManager::RestartGame() { Tweens::DelayedCall(&object, 0.25f, GameStateManager::Init, true); }
void GameUIManager::NextGame() { GameStateManager::LoadGame(); }

// The action is dropped if the wait is over by then: a revival or a restart wins.
void GameUIManager::AfterWaiting(GameState waiting, float seconds, Action action) {
    Tweens::DelayedCall(this, seconds, [waiting, action] {
        if (State() == waiting) action();
    });
}

void GameUIManager::WaitingGameOver() {
    MusicManager::Stop(nullptr, true, kMusicFadeOut);
    // The wait is as long as the music's fade-out, so the result arrives as the music ends. A
    // completed game waits 2, half a second longer than the fade.
    AfterWaiting(GameState::WaitGameOver, 1.5f, GameStateManager::GameOver);
}

void GameUIManager::WaitingGameComplete() {
    // The number completes the clip's name: a draw of 2 plays sfx_crowd_applause_02.
    SoundManager::Play(fmt::format("sfx_crowd_applause_0{}", VisualRandom().Range(1, 4)));
    MusicManager::Stop(nullptr, true, kMusicFadeOut);
    AfterWaiting(GameState::WaitComplete, 2, GameStateManager::Complete);
}

void GameUIManager::WaitRespawn() {
    if (inGameScreen) inGameScreen->Hide();
    AfterWaiting(GameState::WaitRespawn, 1.5f, [this] {
        const GameModeType rules = GameCoreManager::CurrentGameMode()->type;
        // Only these two modes offer a revival. The others go on to WaitGameOver, which has a wait
        // of its own before the result.
        if (rules != GameModeType::TheOne && rules != GameModeType::KillToWin) return GameStateManager::WaitGameOver();
        gameOverScreen->ShowRespawnPopup(rules == GameModeType::KillToWin);
    });
}

void GameUIManager::Repawn() {
    if (inGameScreen) inGameScreen->Show();
}

void GameUIManager::RebornContinueGame() {
    if (gameOverScreen) gameOverScreen->Hide();
    GameStateManager::Init();
}

void GameUIManager::RebornCheckPointGame() { RebornContinueGame(); }
void GameUIManager::GameOver() { ShowResult(GameState::GameOver); }
void GameUIManager::CompleteGame() { ShowResult(GameState::Complete); }

void GameUIManager::ShowResult(GameState outcome) {
    if (inGameScreen) inGameScreen->Hide();
    if (gameOverScreen) gameOverScreen->Show(outcome);
}

// Give a popup one action only: CloseTopPopup uses the first entry it finds. A popup without an
// entry is simply hidden.
void GameUIManager::SetBackAction(UIAnimation& popup, Action close) {
    backActions.push_back({popup, std::move(close)});
}

void GameUIManager::AfterFrame() {
    if (Input::Get().WasPressed(Key::Escape)) GoBack();
}

void GameUIManager::GoBack() {
    const GameState state = State();
    // While an ending is pending the key does nothing at all, not even close a popup.
    if (state == GameState::WaitGameOver || state == GameState::WaitComplete) return;
    // A panel in motion blocks the key, so a quick second press cannot act on a screen that is
    // half open or half closed.
    if (TutorialIsShowing || IsAnyMoving(UIManager::listScreen()) || IsAnyMoving(UIManager::listPopup())) return;
    // A popup uses up the press, so one press never both closes it and acts on the screen behind.
    if (CloseTopPopup()) return;

    const bool decided = state == GameState::Complete || state == GameState::GameOver;
    if (decided && gameOverScreen && gameOverScreen->Status == UIAnimStatus::IsShow) {
        gameOverScreen->Back();
    } else if (inGameScreen && inGameScreen->Status() == UIAnimStatus::IsShow) {
        // Both tests use the state read at the top, so the press that pauses the game does not
        // resume it in the next line.
        if (state == GameState::Play) GameStateManager::Pause();
        if (state == GameState::Pause) GameStateManager::Play();
    } else if (state == GameState::Idle && mainScreen && mainScreen->Status() == UIAnimStatus::IsShow) {
        AskToQuit();
    }
}

bool GameUIManager::CloseTopPopup() {
    // The message box listens to the key itself, and may refuse it.
    if (PopupMes::Status() == UIAnimStatus::IsShow) return true;
    const Handle<UIAnimation> top = TopPopup();
    if (!top) return false;
    const auto own = std::ranges::find(backActions, top, &BackAction::popup);
    // The popup's own action replaces Hide, so that action has to do the closing itself.
    own == backActions.end() ? top->Hide() : own->close();
    return true;
}

}  // namespace kb
