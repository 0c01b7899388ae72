#pragma once

namespace kb {

class GameUIManager;
struct Interface;

// Adds the home screen, the shops and their popups, the settings and the debug console to the interface, and gives
// them to the router. The managers that they drive must be in the scene already.
void BuildHomeScreens(const Interface& interface, GameUIManager& router);

}  // namespace kb
