#pragma once

namespace kb {

class GameUIManager;

// Adds the match HUD, the centre text, the feed and the result screen to the interface's "Screens" layer, in front of
// what is there, and gives them to the router, which is on the canvas.
void BuildMatchScreens(GameUIManager& router);

}  // namespace kb
