#pragma once

#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"

namespace kb {

enum class LightShadows { None, Hard, Soft };
enum class ShadowResolution { FromQualitySettings, Low, Medium, High, VeryHigh };

// The colours of daylight. On a surface that faces the sun, sun and sky should add up to a little over white.
struct Daylight {
    Color sun{0.48f, 0.41f, 0.26f};
    // Light from above and from below. It is all that reaches a shadow, so it gives shadows their tint.
    Color sky{0.61f, 0.67f, 0.84f};
    Color ground{0.56f, 0.53f, 0.56f};
    Color rim{1.0f, 0.97f, 0.92f};
};

// The sun: it shines along its transform's +z. The first enabled one counts; with none, there is shadowless daylight.
class Light : public Component {
public:
    Daylight daylight;
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    ShadowResolution shadowResolution = ShadowResolution::FromQualitySettings;
    float shadowStrength = 0.9f;
    // Where shadows fall. The shadow map is spent on the part of this that the camera sees, so keep it tight.
    Bounds shadowRegion{{-14, -1, -14}, {14, 3, 14}};

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace kb
