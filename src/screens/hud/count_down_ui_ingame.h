#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

// The big text in the middle of the match HUD.
class CountDownUIIngame : public Component {
public:
    // Does nothing without an instance.
    static void Set(const std::string& value, float timeAnimation, float timeDelay);
};

}  // namespace kb
