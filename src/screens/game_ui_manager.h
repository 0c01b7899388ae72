#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "match/game_manager_base.h"

namespace kb {

class PopupCharacter;
class PopupFlag;
class PopupInApp;
class UIAnimation;
class UIGameOver;
class UIInGame;
class UIToggle;
class UITutorialButton;
class UpdateUIManager;

// The screen router: boots the game, keeps the screens in step with the game state, and owns the back key.
class GameUIManager : public GameManagerBase<GameUIManager> {
public:
    static constexpr const char* kUpdateTitle = "New version avaiable!";
    static constexpr const char* kUpdateMessage =
        "We are trying to improve the game quality by updating it regularly.\n"
        "Please update new version for the best experience!";

    static inline bool TutorialIsShowing = false;

    // The splash stays for at least this many seconds.
    float waitTimeForLoadAd = 3;
    Handle<UIAnimation> splashScreen;
    Handle<UIAnimation> mainScreen;
    Handle<PopupCharacter> popupCharacters;
    Handle<kb::PopupInApp> popupInApp;
    Handle<PopupFlag> popupFlags;
    Handle<UIInGame> inGameScreen;
    Handle<UpdateUIManager> updateScreen;
    Handle<UIGameOver> gameOverScreen;
    Handle<UITutorialButton> buffWeapon, buffDamage, buffShield, buffHealth;
    Handle<UIToggle> hideObjAds;
    DateTime startLoadTime = WallClock::Now();

    // All empty without a router.
    static Handle<UIAnimation> MainScreen() { return instance ? instance->mainScreen : nullptr; }
    static Handle<kb::PopupInApp> PopupInApp() { return instance ? instance->popupInApp : nullptr; }
    static Handle<UIGameOver> GameOverScreen() { return instance ? instance->gameOverScreen : nullptr; }
    static Handle<UITutorialButton> BuffWeapon() { return instance ? instance->buffWeapon : nullptr; }
    static Handle<UITutorialButton> BuffDamage() { return instance ? instance->buffDamage : nullptr; }
    static Handle<UITutorialButton> BuffShield() { return instance ? instance->buffShield : nullptr; }
    static Handle<UITutorialButton> BuffHealth() { return instance ? instance->buffHealth : nullptr; }
    // The hide-overlays switch; false without a router.
    static bool HideObjAds();
    // Both false until the settings record has loaded.
    static bool IsAutoUpgrade();
    static bool IsTutorial();

    // For a popup that has more to do on closing than to hide: the back key then runs `close`.
    void SetBackAction(UIAnimation& popup, Action close);

    // For buttons.
    void LoadGameToPlay();
    void Play() { GameStateManager::Play(); }
    static Routine WaitToAutoPlay();

    // The boot. Both checks offer the gift of whatever notification brought the player in, and always run `onDone`.
    Routine LoadGameData();
    void ForeUpdate();
    void CheckNotificationCloud(const Action& onDone);
    void CheckNotificationLocal(const Action& onDone);

    // For testers.
    static void UnlockAllCharacter();
    static void AddBuff(int value);
    static void NextStage(int value);
    static void DownLoadAllGameContent();
    static Routine DODownLoadAllGameContent();

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void AfterFrame() override;
    void WhenAppPaused(bool paused) override;
    void WhenAppQuits() override;

    void TouchPanelEventScript_OnPointerDownHandle(Vec3) override {}
    void IdleGame() override;
    void LoadGame() override;
    void InitGame() override;
    void PlayGame() override;
    void PauseGame() override;
    void ResumeGame() override;
    void RestartGame() override;
    void QuitGame() override {}
    void NextGame() override;
    void WaitingGameOver() override;
    void WaitingGameComplete() override;
    void RebornContinueGame() override;
    void RebornCheckPointGame() override;
    void GameOver() override;
    void CompleteGame() override;
    void ReadyGame() override;
    void WaitRespawn() override;
    void Repawn() override;

private:
    struct BackAction {
        Handle<UIAnimation> popup;
        Action close;
    };

    static void ShowHome();
    static Routine WaitForLoading(Action onComplete);
    Routine LeaveHome();
    void AfterWaiting(GameState waiting, float seconds, Action action);
    void ShowResult(GameState outcome);
    void GoBack();
    bool CloseTopPopup();

    std::vector<BackAction> backActions;
};

}  // namespace kb
