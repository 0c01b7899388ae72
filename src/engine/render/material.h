#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace kb {

enum class Blend { Opaque, Transparent, Additive };

// How a surface looks. Its colour is the product of `color`, the mesh's vertex colours and the texture.
struct Material {
    static std::shared_ptr<Material> Lit(Color color = kWhite);
    static std::shared_ptr<Material> Unlit(Color color = kWhite, Blend blend = Blend::Opaque);

    // An alpha below 1 makes an opaque material transparent, so fading needs nothing else.
    Color color = kWhite;
    Color emission = kBlack;  // Added after lighting.
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset;
    Vec2 textureScale{1};
    // Ask for Transparent when the alpha is in the texture or the vertex colours.
    Blend blend = Blend::Opaque;
    float rim = 0.35f;    // The glow of edges that turn away from the eye.
    float gloss = 0.12f;  // A broad, soft highlight.
    bool unlit = false;
    bool fogged = true;
    bool twoSided = false;
};

}  // namespace kb
