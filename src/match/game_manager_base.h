#pragma once

#include "engine/tween/tween.h"
#include "match/game_state_manager.h"

namespace kb {

// Turns each change of the game state into a call of one handler. Derive from GameManagerBase, not from this.
class GameStateDispatcher : public Component {
public:
    // A subclass that overrides these calls them first.
    void WhenCreated() override;
    void BeforeFirstFrame() override;

    virtual void TouchPanelEventScript_OnPointerDownHandle(Vec3 pos) = 0;
    virtual void IdleGame() = 0;
    virtual void LoadGame() = 0;
    virtual void InitGame() = 0;
    virtual void PlayGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void RestartGame() = 0;
    virtual void QuitGame() = 0;
    virtual void NextGame() = 0;
    virtual void WaitingGameOver() = 0;
    virtual void WaitingGameComplete() = 0;
    virtual void RebornContinueGame() = 0;
    virtual void RebornCheckPointGame() = 0;
    virtual void GameOver() = 0;
    virtual void CompleteGame() = 0;
    virtual void ReadyGame() = 0;
    virtual void WaitRespawn() = 0;
    virtual void Repawn() = 0;
    virtual void TutotialGame() {}

    void StateManager_OnStateChanged(GameState current, GameState last);
    // Waits `time` seconds of game time, or one frame for 0 or less.
    static Routine DelayCallSequence(float time, Action callback);
    // Both ease the global time scale in real time: from 1 to `endValue`, and from `startValue` back to 1.
    Tween DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone = {});
    Tween DOStopSlowMotion(float startValue, float timeAnimation, float timeDelay = 0, Action actionOnDone = {});
};

// The base of the match director and of the screen router; T is the subclass.
template <class T>
class GameManagerBase : public GameStateDispatcher {
public:
    static inline Handle<T> instance;

    // It cannot be cancelled, so capture handles rather than pointers.
    static void DelayCall(float time, Action callback) {
        instance->StartRoutine(DelayCallSequence(time, std::move(callback)));
    }

    void WhenCreated() override {
        instance = &dynamic_cast<T&>(*this);
        GameStateDispatcher::WhenCreated();
    }
};

}  // namespace kb
