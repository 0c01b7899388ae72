/*
 * Turns changes of game state into scene events: one relay has an event for each of several
 * states, the other waits for a single chosen state and can delay its answer.
 */
#include "match/feedback/game_state_relays.h"

#include "engine/core/log.h"
#include "match/game_state_manager.h"

namespace kb {

void GSFeedbackListener::BeforeFirstFrame() {
    GameStateManager::OnStateChanged.Subscribe(this, &GSFeedbackListener::Relay);
}

void GSFeedbackListener::Relay(GameState current, GameState) const {
    switch (current) {
        // None and Init share an event, so its handlers must bear being called for both.
        case GameState::None:
        case GameState::Init:
            return OnGSInit.Raise();
        case GameState::Idle:
            return OnGSIdle.Raise();
        case GameState::Ready:
            return OnGSReady.Raise();
        case GameState::Play:
            return OnGSPlay.Raise();
        case GameState::Pause:
            return OnGSPause.Raise();
        // Both ways of being reborn raise the same event.
        case GameState::RebornContinue:
        case GameState::RebornCheckPoint:
            return OnGSReborn.Raise();
        case GameState::WaitGameOver:
            return OnGSWaitGameOver.Raise();
        case GameState::GameOver:
            return OnGSGameOver.Raise();
        case GameState::WaitComplete:
            return OnGSWaitComplete.Raise();
        case GameState::Complete:
            return OnGSComplete.Raise();
        case GameState::Restart:
            return OnGSRestart.Raise();
        default:
            return;
    }
}

void GameStateFeedbackListener::WhenCreated() {
    // Subscribes on creation and not on enabling, so that it can hear states while disabled if
    // listenningWhileDisable is set. Whether it is enabled is judged when the state changes, not
    // when the delay ends.
    GameStateManager::OnStateChanged.Subscribe(this, [this](GameState current, GameState) {
        if (current != gameState || !(IsActiveAndEnabled() || listenningWhileDisable)) return;
        Log::Info(Name() + ": " + ToText(current));
        FeedbackManager::RaiseAfter(delay, *this, listenEvents);
    });
}

}  // namespace kb
