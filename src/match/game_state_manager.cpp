#include "match/game_state_manager.h"

#include <limits>

#include "engine/core/per_scene.h"
#include "foundation/debug_mode.h"

namespace kb {

static const ResetWithScene reset(GameStateManager::isBusy);

void GameStateManager::SetCurrentState(GameState value) {
    if (!instance) return;
    const GameState last = instance->lastState = instance->current;
    if (value == last) return;
    instance->current = value;
    if (DebugMode::isDebugMode) DebugMode::Log("StateChanged: " + ToText(last) + " -> " + ToText(value));
    OnStateChanged.Raise(value, last);
}

void GameStateManager::Idle(bool force) {
    if (force) None();
    SetCurrentState(GameState::Idle);
}

void GameStateManager::BeforeFirstFrame() {
    // The app's pause goes round in scene order. Heard any earlier, `isBusy` would suppress the save and the
    // notifications that follow every pause.
    transform.SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace kb
