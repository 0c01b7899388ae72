#pragma once

#include <string_view>

#include "content/arenas/arena_kit.h"

namespace kb {

ArenaDesign MeadowDesign();
ArenaDesign BeachDesign();
ArenaDesign CandyDesign();
ArenaDesign SnowDesign();
ArenaDesign DesertDesign();
ArenaDesign VolcanoDesign();

struct ThemeArt {
    Template ground;
    std::shared_ptr<Sprite> picture;
};

// Nothing is built or drawn until it is used. Throws for a catalog id that has no arena.
ThemeArt ThemeArtOf(std::string_view themeId);
// A floor that cannot be told from its plain green sky, for filming the fighters.
Template GreenScreenArena();

}  // namespace kb
