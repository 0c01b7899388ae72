#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fighters/weapons/weapon.h"

namespace kb {

class Mesh;

// A weapon is modelled as the pieces that it shatters into. It is held at its origin, points along +z, and lies on a
// floor 0.1 below the origin. Its row in assets/data/weapons.json, by the same id, tunes it.
struct WeaponDesign {
    using Pieces = std::vector<std::shared_ptr<Mesh>>;

    std::string id;
    WeaponType type;
    Pieces (*model)();
};

const std::vector<WeaponDesign>& WeaponDesigns();

}  // namespace kb
