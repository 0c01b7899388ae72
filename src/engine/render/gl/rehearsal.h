#pragma once

#include "engine/render/shot.h"

namespace kb {

// A picture with the settings of `real` that draws nothing in every usual way. Drivers compile a shader for each mix
// of states when they first meet it, which would otherwise stall the first hit of a match. `real` has a shot.
Picture RehearsalFor(const Picture& real);
// The same for the interface alone.
Picture InterfaceRehearsal();

}  // namespace kb
