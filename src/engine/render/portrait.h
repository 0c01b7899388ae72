#pragma once

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

namespace kb {

struct PortraitOptions {
    int width = 256, height = 256;
    // The camera's Euler angles. These look at the front (+z) of the model, from a little above and aside.
    Vec3 viewAngles{12, 160, 0};
    float fieldOfView = 25;
    // The share of the picture that the model spans.
    float fill = 0.9f;
    Color background = kClear;
    Daylight daylight;
};

// A picture of the meshes under `model` as they stand now, framed to fit. The model itself may be inactive (a
// template's specimen, say) and may be destroyed at once; the drawing waits until the texture is used.
std::shared_ptr<Texture> TakePortrait(const SceneObject& model, const PortraitOptions& options = {});

}  // namespace kb
