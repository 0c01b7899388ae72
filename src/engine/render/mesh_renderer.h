#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace kb {

// Draws a mesh at its transform. Renderers of one mesh share a draw call when their materials differ only in colour.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material = Material::Lit())
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<const Mesh> mesh;
    // Changing it changes every renderer that holds it. With none, the mesh is lit in its vertex colours.
    std::shared_ptr<Material> sharedMaterial;
    // Replaces the shared material with a copy of this renderer's own, unless it is one already.
    const std::shared_ptr<Material>& OwnMaterial();

    // Covers this renderer's colour by its alpha: the blink of a hit.
    Color flash = kClear;
    // Where something solid hides it, it shows through in this colour: an outline, and paler by its alpha inside.
    Color seenThrough = kClear;
    // Without a graphics card both cost by the pixel: floors need not cast, and scenery need do neither.
    bool castsShadows = true;
    bool receivesShadows = true;

    void AddTo(Shot& shot) const override;

private:
    std::shared_ptr<Material> ownMaterial;
};

}  // namespace kb
