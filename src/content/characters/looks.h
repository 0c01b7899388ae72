#pragma once

#include "content/fighter/fighter_look.h"

// The characters of the shop.
namespace kb::Looks {

FighterLook Rookie();
FighterLook Boxer();
FighterLook Chef();
FighterLook Pirate();
FighterLook Ninja();
FighterLook Robot();
FighterLook Viking();
FighterLook Astronaut();
FighterLook Dino();
FighterLook Knight();
FighterLook Wizard();
FighterLook King();

}  // namespace kb::Looks
