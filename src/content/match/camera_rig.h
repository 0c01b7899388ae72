#pragma once

#include "engine/core/math.h"

namespace kb {

// Which way the sun shines: the turn of its light, in degrees. The arenas leave out shadows that no floor takes.
inline constexpr Vec3 kSunAngles{52, 38, 0};

// The game's camera with its poses for each phase, and the sun.
void BuildCameraRig();
void BuildSun();

}  // namespace kb
