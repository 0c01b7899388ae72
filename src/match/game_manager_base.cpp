/*
 * Routes each change of the game state to the virtual handler that a subclass implements, and
 * supplies helpers for delayed calls and slow motion. The subscription is made in
 * `BeforeFirstFrame`, so a state raised before that reaches no handler. The handlers run inside
 * the event, so one that sets a new state nests another dispatch in its own.
 */
#include "match/game_manager_base.h"

#include "engine/core/frame_time.h"
#include "engine/platform/screen.h"

namespace kb {

void GameStateDispatcher::WhenCreated() { Screen::targetFrameRate = 60; }

void GameStateDispatcher::BeforeFirstFrame() {
    GameStateManager::OnStateChanged.Subscribe(this, &GameStateDispatcher::StateManager_OnStateChanged);
}

void GameStateDispatcher::StateManager_OnStateChanged(GameState current, GameState last) {
    switch (current) {
        case GameState::None:
        case GameState::LoadMain:
        case GameState::InShop:
            return;
        case GameState::Idle:
            return IdleGame();
        case GameState::LoadGame:
            return LoadGame();
        case GameState::Init:
            return InitGame();
        case GameState::Ready:
            return ReadyGame();
        case GameState::Play:
            // The one case where the previous state matters: Pause to Play resumes, while Ready to
            // Play, or any other way in, starts play. Passing through another state between Pause
            // and Play therefore loses the resume.
            return last == GameState::Pause ? ResumeGame() : PlayGame();
        case GameState::Pause:
            return PauseGame();
        case GameState::RebornContinue:
            return RebornContinueGame();
        case GameState::RebornCheckPoint:
            return RebornCheckPointGame();
        case GameState::WaitGameOver:
            return WaitingGameOver();
        case GameState::GameOver:
            return GameOver();
        case GameState::WaitComplete:
            return WaitingGameComplete();
        case GameState::Complete:
            return CompleteGame();
        case GameState::Restart:
            return RestartGame();
        case GameState::Next:
            return NextGame();
        case GameState::Tutorial:
            return TutotialGame();
        case GameState::WaitRespawn:
            return WaitRespawn();
        case GameState::Respawn:
            return Repawn();
    }
}

Routine GameStateDispatcher::DelayCallSequence(float time, Action callback) {
    const Wait delay = time > 0 ? Seconds(time) : NextFrame();
    co_await delay;
    CallIfSet(callback);
}

// The ramp begins at 1 whatever the scale is now. It needs real time: on game time it would slow
// itself down, and with an `endValue` of 0 it would never finish.
Tween GameStateDispatcher::DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone) {
    return Tweens::Value(this, 1.0f, endValue, timeAnimation, Time::SetScale)
        .SetEase(Ease::OutCubic)
        .SetRealTime()
        .OnComplete(std::move(actionOnDone));
}

Tween GameStateDispatcher::DOStopSlowMotion(float startValue, float timeAnimation, float timeDelay,
                                            Action actionOnDone) {
    // Set at once so that the slow scale already holds during `timeDelay`, before the ramp begins.
    // The delay and ramp use real time, so even a `startValue` of 0 recovers.
    Time::SetScale(startValue);
    return Tweens::Value(this, startValue, 1, timeAnimation, Time::SetScale)
        .SetDelay(timeDelay)
        .SetEase(Ease::InCubic)
        .SetRealTime()
        .OnComplete(std::move(actionOnDone));
}

}  // namespace kb
