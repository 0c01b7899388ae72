/*
 * Hands a mesh to the shot with a copy of its material's values, and gives a renderer a material
 * of its own on request.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/shot.h"

namespace kb {

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial() {
    // The two differ once someone assigns another shared material, which is then copied afresh.
    if (!ownMaterial || ownMaterial != sharedMaterial) {
        sharedMaterial = ownMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : Material::Lit();
    }
    return ownMaterial;
}

void MeshRenderer::AddTo(Shot& shot) const {
    if (!mesh) return;
    shot.meshes.push_back({mesh, sharedMaterial ? *sharedMaterial : Material{}, transform.WorldMatrix(), flash,
                           castsShadows, receivesShadows, seenThrough});
}

}  // namespace kb
