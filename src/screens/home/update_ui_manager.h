#pragma once

#include "engine/core/scene_object.h"

namespace kb {

// The level-up panel of the home screen.
class UpdateUIManager : public Component {};

}  // namespace kb
