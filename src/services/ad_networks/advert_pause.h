#pragma once

#include "match/game_state.h"

namespace kb {

// Stops the game and its music under a full-screen advert, and gives back only what it took.
class AdvertPause {
public:
    void Take();
    void Release();

private:
    bool taken = false;
    bool wasStopped = false;
    bool musicWasPlaying = false;
    GameState stateWhenTaken = GameState::None;
};

}  // namespace kb
