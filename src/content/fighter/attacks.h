#pragma once

#include <memory>

namespace kb {

class Attack;

// Every blow in the game. Each is made once and shared by all fighters.
struct FighterAttacks {
    static const FighterAttacks& All();

    std::shared_ptr<Attack> jab, cross, kick, swingA, swingB, superPunch, superWeapon, blast, thrown;
};

}  // namespace kb
