#pragma once

namespace kb {

class GameUIManager;
struct Interface;

// Adds the match HUD, the centre text, the feed and the result screen in front of the screens that are there, and gives
// them to the router.
void BuildMatchScreens(const Interface& interface, GameUIManager& router);

}  // namespace kb
