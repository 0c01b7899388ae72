#pragma once

#include "engine/core/scene_object.h"

namespace kb {

// The overlay that teaches one power-up button.
class UITutorialButton : public Component {
public:
    void SetActive(bool active = true);
    void SetDeActive();
    // Only the highlight: no overlay, and no change of time scale.
    void Suggestion();
};

}  // namespace kb
