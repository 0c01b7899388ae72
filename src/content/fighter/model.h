#pragma once

#include "content/fighter/fighter_look.h"
#include "engine/core/scene_object.h"

namespace kb {

// Hangs the meshes of a look on a bare skeleton. Only head and chest are the look's own: the other meshes are shared
// and tinted, so that a crowd's limbs are drawn together.
void DressFighter(SceneObject& model, const Costume& costume);

}  // namespace kb
