#pragma once

#include "match/feedback/feedback.h"

namespace kb {

enum class GameState;

// Answers each game state with an event of its own.
class GSFeedbackListener : public Component {
public:
    FeedbackStateEvent OnGSInit, OnGSReady, OnGSIdle, OnGSPlay, OnGSPause, OnGSRestart, OnGSWaitGameOver, OnGSGameOver,
        OnGSWaitComplete, OnGSComplete, OnGSReborn;

    void BeforeFirstFrame() override;

private:
    void Relay(GameState current, GameState last) const;
};

// Raises its event a set time after the game enters one state.
class GameStateFeedbackListener : public Component {
public:
    float delay = 0;
    GameState gameState{};
    FeedbackStateEvent listenEvents;
    bool listenningWhileDisable = false;

    void WhenCreated() override;
};

}  // namespace kb
