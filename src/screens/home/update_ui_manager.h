#pragma once

#include "engine/core/scene_object.h"

namespace kb {

// The level-up panel of the home screen.
class UpdateUIManager : public Component {
public:
    // The coins cover the next level.
    static bool UpdateAvaiable();
};

}  // namespace kb
