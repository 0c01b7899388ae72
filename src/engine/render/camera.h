#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/render/texture.h"

namespace kb {

// A background that runs from the top of the picture to the bottom.
struct Sky {
    Color top, middle, bottom;
};

struct Fog {
    Color color = kWhite;
    float start = 50, end = 150;  // Distances from the camera.
};

// Looks along its transform's +z and fills the screen. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    // The enabled camera of the lowest `depth`; nullptr for none.
    static Camera* Main();

    float fieldOfView = 60;  // Vertical, in degrees.
    float nearClip = 0.5f, farClip = 500;
    // Cameras draw from the lowest depth up. Only the first draws its background.
    int depth = 0;
    std::uint32_t cullingMask = ~0u;
    Color backgroundColor = Color::Hex(0x8fd3ff);
    // Replaces the background colour.
    std::optional<Sky> sky;
    std::optional<Fog> fog;

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    // The z of a screen or viewport point is its distance ahead of the camera; negative is behind it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The viewport runs from (0, 0) to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The same, for many points while the camera stands still: `view` is its ViewMatrix().
    Vec3 WorldToScreenPoint(Vec3 world, const Mat4& view) const;
    Vec3 WorldToViewportPoint(Vec3 world, const Mat4& view) const;

    // What it sees now, enabled or not, without the screen's interface. The drawing waits until the texture is used.
    std::shared_ptr<Texture> RenderToTexture(int width, int height, bool transparentBackground = false) const;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace kb
