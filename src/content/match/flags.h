#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace kb {

// Each is named by its country's code.
std::vector<std::shared_ptr<Sprite>> CountryFlags();
// For a player of no known country: a star on blue.
std::shared_ptr<Sprite> HouseFlag();

}  // namespace kb
