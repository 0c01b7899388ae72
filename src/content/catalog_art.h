#pragma once

#include "content/data_scene.h"

namespace kb {

// The templates and pictures of the game's characters, weapons and themes.
CatalogArt GameCatalogArt();

}  // namespace kb
