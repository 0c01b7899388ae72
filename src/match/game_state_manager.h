#pragma once

#include "engine/core/asset_cache.h"
#include "engine/core/scene_object.h"
#include "match/game_state.h"

namespace kb {

// Holds the one state that the whole program runs on. It belongs on a root object of its own.
// Without an instance, requests are ignored and the state reads None.
class GameStateManager : public Component {
public:
    static inline Handle<GameStateManager> instance;
    // Current, last. A handler may set a new state; later subscribers then still get the older pair.
    static inline Event<GameState, GameState> OnStateChanged;
    // Set while an advert shows or the app is paused: work that follows a pause is skipped.
    static inline bool isBusy = false;

    static GameState CurrentState() { return instance ? instance->current : GameState::None; }
    static GameState LastState() { return instance ? instance->lastState : GameState::None; }
    // A repeated state raises nothing, but it does become the last state.
    static void SetCurrentState(GameState value);
    // Where play pauses for a moment anyway, the assets that nothing holds are freed first, even for a repeat.
    static void SetAfterFreeingMemory(GameState value) {
        AssetCache::FreeAllUnreferenced();
        SetCurrentState(value);
    }

    static void None() { SetCurrentState(GameState::None); }
    static void LoadMain() { SetCurrentState(GameState::LoadMain); }
    // With `force`, Idle is raised even when it already is the state.
    static void Idle(bool force = false);
    static void InShop() { SetCurrentState(GameState::InShop); }
    static void LoadGame() { SetCurrentState(GameState::LoadGame); }
    static void Init() { SetAfterFreeingMemory(GameState::Init); }
    static void Ready() { SetCurrentState(GameState::Ready); }
    static void Play() { SetCurrentState(GameState::Play); }
    static void Pause() { SetCurrentState(GameState::Pause); }
    static void RebornContinue() { SetCurrentState(GameState::RebornContinue); }
    static void RebornCheckPoint() { SetCurrentState(GameState::RebornCheckPoint); }
    static void WaitGameOver() { SetAfterFreeingMemory(GameState::WaitGameOver); }
    static void GameOver() { SetCurrentState(GameState::GameOver); }
    static void WaitComplete() { SetAfterFreeingMemory(GameState::WaitComplete); }
    static void Complete() { SetCurrentState(GameState::Complete); }
    static void Restart() { SetCurrentState(GameState::Restart); }
    static void Next() { SetCurrentState(GameState::Next); }
    static void Tutorial() { SetCurrentState(GameState::Tutorial); }
    static void WaitRespawn() { SetAfterFreeingMemory(GameState::WaitRespawn); }
    static void Respawn() { SetCurrentState(GameState::Respawn); }

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override;
    void WhenAppPaused(bool paused) override { isBusy = paused; }

private:
    GameState lastState = GameState::None;
    GameState current = GameState::None;
};

}  // namespace kb
