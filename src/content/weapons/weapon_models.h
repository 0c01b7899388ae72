#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fighters/weapons/weapon.h"

namespace kb {

class Mesh;

// A weapon is modelled as the pieces that it shatters into. It is held at its origin, points along +z, and lies on a
// floor 0.1 below the origin.
struct WeaponDesign {
    using Pieces = std::vector<std::shared_ptr<Mesh>>;

    std::string id;
    WeaponType type;
    Pieces (*model)();
    float damage = 1;  // Times a bare-handed blow.
    int uses = 2;      // Swings before the special attack, or throws that it survives.
    float flightSpeed = 0;
};

const std::vector<WeaponDesign>& WeaponDesigns();

}  // namespace kb
