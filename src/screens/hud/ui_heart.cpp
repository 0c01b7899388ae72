/*
 * Keeps the number of lives, shows that many hearts and starts the loss of the match at zero.
 * DoInit and DoReborn take their counts from the game config and pass them through SetHeart.
 */
#include "screens/hud/ui_heart.h"

#include "data/data_manager.h"
#include "match/game_state_manager.h"
#include "screens/widgets.h"

namespace kb {
namespace {

void ShowFirst(const std::vector<Handle<SceneObject>>& objects, int count) {
    int index = 0;
    for (const auto& object : objects) widgets::SetShown(object, index++ < count);
}

// Writes the fallback back into the config: 0 lives with a fallback of 5 stores and returns 5.
int Repaired(int& lives, int fallback) { return lives = lives > 0 ? lives : fallback; }

}  // namespace

void UIHeart::SetHeart(int value) {
    using enum GameState;
    const GameState state = GameStateManager::CurrentState();
    if (state == WaitGameOver || state == WaitComplete || state == Complete || state == GameOver) return;
    instance->heart = value;
    ShowFirst(instance->heartImgs, value);
    if (value <= 0) GameStateManager::WaitGameOver();
}

void UIHeart::DoInit() {
    SetHeart(Repaired(DataManager::GameConfig()->liveAtStart, 5));
    // A single life shows none of these objects; 3 lives show the first three.
    ShowFirst(instance->heartObjs, Heart() != 1 ? Heart() : 0);
}

void UIHeart::DoReborn() { SetHeart(Repaired(DataManager::GameConfig()->liveAtReborn, 1)); }

}  // namespace kb
