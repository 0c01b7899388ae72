/*
 * Names the game states for the log. The names follow the enum's order, so change both together;
 * `at` throws for a value beyond the last name.
 */
#include "match/game_state.h"

#include <array>

namespace kb {

std::string ToText(GameState state) {
    static constexpr std::array names{
        "None",     "LoadMain", "Idle",           "InShop",           "LoadGame",     "Init",     "Ready",
        "Play",     "Pause",    "RebornContinue", "RebornCheckPoint", "WaitGameOver", "GameOver", "WaitComplete",
        "Complete", "Restart",  "Next",           "Tutorial",         "WaitRespawn",  "Respawn"};
    return names.at(static_cast<std::size_t>(state));
}

}  // namespace kb
