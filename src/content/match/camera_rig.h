#pragma once

namespace kb {

// The game's camera with its poses for each phase, and the sun.
void BuildCameraRig();
void BuildSun();

}  // namespace kb
