#pragma once

#include "engine/canvas/text.h"

namespace kb {

class Camera;

// A text that stands in the scene with no canvas, in its transform's x-y plane. It is aligned about its position.
class WorldText final : public Text {
public:
    WorldText();

    // World units to one unit of `fontSize`.
    float unitScale = 0.01f;
    // Faces the camera whatever the transform's rotation.
    bool billboard = false;
    // The main camera when empty.
    Handle<Camera> camera;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace kb
