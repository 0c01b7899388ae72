#pragma once

#include <string>
#include <vector>

#include "content/fighter/fighter_look.h"
#include "engine/core/template.h"

namespace kb {

// A whole fighter in that costume. It is a rival until `Playable` is set, which must come before RegisterCharacter.
Template FighterTemplate(std::string name, Costume costume = {});
// The plain rivals, each in a colour of its own.
const std::vector<Template>& RivalTemplates();

// Adds the roster and the list of attacks to the scene.
void BuildFighterManagers();

}  // namespace kb
