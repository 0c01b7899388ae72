#pragma once

// Small components that dress the scene and the grounds.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace kb {

class Light;
struct Material;
class MeshRenderer;

// Sets the sun's shadows from the quality level.
class LightingManager : public Component {
public:
    Handle<Light> directLight;

    void OnQualityChanged(int quality);
    void WhenCreated() override;
    void BeforeFirstFrame() override;
};

// Scrolls the texture of its renderer's shared material, and so of everything drawn with it.
class BackgroundLoop : public Component {
public:
    // Texture widths a second.
    float scrollXSpeed = 0, scrollYSpeed = 0.1f;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDisabled() override;

private:
    std::shared_ptr<Material> material;
    Vec2 organicOffset, offset;
};

// Runs a renderer's colour along a gradient, on a material of its own.
class SharedMaterialColor : public Component {
public:
    Handle<MeshRenderer> meshRenderer;
    std::optional<Gradient> gradient;

    void DOColor(float duration);
    void WhenCreated() override;

private:
    std::shared_ptr<Material> sharedMaterial;
};

// A formation: local positions to copy onto other transforms.
class ShapeTransform : public Component {
public:
    std::vector<Handle<Transform>> posList;

    int totalPos() const { return static_cast<int>(posList.size()); }
    ShapeTransform& SetChildPos(const std::vector<Handle<Transform>>& transforms);
};

// Flies an object through the points and straight on, to try a path out.
class TestMovePath : public Component {
public:
    std::vector<Handle<Transform>> points;
    Handle<Transform> cube;

    void BeforeFirstFrame() override;
};

}  // namespace kb
