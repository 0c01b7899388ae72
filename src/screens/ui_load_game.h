#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

// The loading screen.
class UILoadGame : public Component {
public:
    static void SetStatus(const std::string& status);
};

}  // namespace kb
