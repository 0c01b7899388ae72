#include "engine/render/gl/rehearsal.h"

namespace kb {
namespace {

void AddMeshes(Shot& shot) {
    // A triangle with no area, and with bounds that no culling passes over.
    const auto mesh = std::make_shared<Mesh>(std::vector<MeshVertex>{{Vec3(-1000)}, {Vec3(1000)}},
                                             std::vector<std::uint32_t>{0, 0, 0});
    // Two blends, with and without shadows, one-sided and two-sided, make eight draws.
    for (const Blend blend : {Blend::Opaque, Blend::Transparent}) {
        for (const bool shadowed : {false, true}) {
            for (const bool twoSided : {false, true}) {
                MeshDraw draw{mesh, {}, Mat4(1), kClear, shadowed, shadowed};
                draw.material.blend = blend;
                draw.material.twoSided = twoSided;
                shot.meshes.push_back(draw);
            }
        }
    }
    shot.meshes.push_back({.mesh = mesh, .matrix = Mat4(1), .seenThrough = kWhite});
}

void AddSprites(OverlayList& list) {
    const auto plain = Texture::Create(3, 3), mipmapped = Texture::Create(3, 3), sheet = Texture::Create(4, 4);
    mipmapped->mipmaps = true;
    // A side that is a power of two is sampled by other code.
    for (const auto& texture : {std::shared_ptr<Texture>(), plain, mipmapped, sheet}) {
        // The null texture makes the painter pick its untextured overlay program too.
        list.AddRect(texture, {}, {}, {}, kWhite);
    }
}

}  // namespace

Picture InterfaceRehearsal() {
    // At 0.9 the 30 pixel sides shrink to 27, so the painter also runs its scaling copy.
    Picture picture{.width = 30, .height = 30, .renderScale = 0.9f, .antiAliasing = false};
    AddSprites(picture.interface);
    return picture;
}

Picture RehearsalFor(const Picture& real) {
    Picture picture{real.width, real.height, real.renderScale, real.antiAliasing, {real.shots.front()}};
    Shot& shot = picture.shots.front();
    shot.meshes.clear();
    shot.sprites.Clear();
    AddMeshes(shot);
    AddSprites(shot.sprites);
    AddSprites(picture.interface);
    return picture;
}

}  // namespace kb
