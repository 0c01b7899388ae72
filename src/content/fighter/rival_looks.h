#pragma once

#include <vector>

#include "content/fighter/fighter_look.h"

namespace kb {

struct RivalLook {
    const char* name;
    FighterLook look;
};

// Toys cast in one colour from head to foot. No character is: each has a face of another colour, and something on its
// head.
std::vector<RivalLook> RivalLooks();

}  // namespace kb
