#pragma once

#include <string_view>

#include "content/arenas/arena_kit.h"

namespace kb {

ArenaDesign MeadowDesign();

// The ground of the theme with that catalog id; the first theme's for an id that has none.
Template ArenaOf(std::string_view themeId);
// A floor that cannot be told from its plain green sky, for filming the fighters.
Template GreenScreenArena();

}  // namespace kb
