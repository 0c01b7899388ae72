#pragma once

namespace kb {

// Everything that a match needs but the data manager and the screens: the director with its arena, the roster, the
// effects, the camera, the sun, the drag pad, the rivals' profiles and the player's progress.
//
// The screens add what is theirs through Scene::Find: the coin counter and particles of the CoinManager, and the
// InputManager's dead-zone slider.
void BuildMatch();

}  // namespace kb
