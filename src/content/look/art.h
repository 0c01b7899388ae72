#pragma once

#include "content/look/sketch.h"
#include "content/look/sprites.h"

namespace kb::look {

// Paints within -1 to 1 on both axes.
void PaintArt(Sketch& sketch, Art art);

}  // namespace kb::look
