/*
 * Makes shared materials from a few choices, leaving every other property at its default.
 */
#include "engine/render/material.h"

namespace kb {

std::shared_ptr<Material> Material::Lit(Color color) { return std::make_shared<Material>(Material{.color = color}); }

std::shared_ptr<Material> Material::Unlit(Color color, Blend blend) {
    return std::make_shared<Material>(Material{.color = color, .blend = blend, .unlit = true});
}

}  // namespace kb
