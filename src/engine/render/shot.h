#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"

namespace kb {

struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Material material;
    Mat4 matrix;
    Color flash = kClear;
    bool castsShadows = false;
    bool receivesShadows = false;
    Color seenThrough = kClear;

    Bounds WorldBounds() const { return mesh->LocalBounds().Transformed(matrix); }
};

struct Sun {
    Vec3 direction{0.42f, -0.8f, 0.42f};
    Daylight daylight;
    LightShadows shadows = LightShadows::None;
    int shadowMapSize = 0;
    float shadowStrength = 0;
    Bounds shadowRegion;
};

// All that one camera sees at one moment. It holds nothing of the scene, so it can be drawn at any later time.
struct Shot {
    Vec3 eye;
    Quat viewRotation;
    Mat4 worldToClip;
    Color background = kClear;
    std::optional<Sky> sky;
    std::optional<Fog> fog;
    Sun sun;
    std::vector<MeshDraw> meshes;
    OverlayList sprites;

    // Sprites wait here, while the shot is gathered, to be put in order.
    struct PendingSprites {
        int sortingOrder;
        Vec3 position;
        std::function<void(OverlayList&)> add;
    };
    std::vector<PendingSprites> pendingSprites;
};

// Shots laid over each other, and the interface over them.
struct Picture {
    int width = 0, height = 0;
    float renderScale = 1;
    bool antiAliasing = true;
    std::vector<Shot> shots;
    OverlayList interface;
};

// A texture that draws the picture when it is first used.
std::shared_ptr<Texture> DrawLater(Picture picture);

}  // namespace kb
