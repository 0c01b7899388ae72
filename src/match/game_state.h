#pragma once

#include <string>

namespace kb {

enum class GameState {
    None,
    LoadMain,
    Idle,  // The home screen.
    InShop,
    LoadGame,
    Init,   // The match is being built.
    Ready,  // The countdown runs.
    Play,
    Pause,
    RebornContinue,
    RebornCheckPoint,
    WaitGameOver,
    GameOver,
    WaitComplete,
    Complete,
    Restart,
    Next,
    Tutorial,
    WaitRespawn,
    Respawn
};

std::string ToText(GameState state);

}  // namespace kb
