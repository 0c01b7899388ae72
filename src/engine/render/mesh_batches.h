#pragma once

#include <optional>
#include <vector>

#include "engine/render/shot.h"

namespace kb {

// A shot's meshes, culled, ordered and merged into instanced draws. It points into the shot.
struct MeshBatches {
    MeshBatches(const Shot& shot, const std::optional<Mat4>& shadowView);

    struct Instance {
        Vec4 modelRows[3];
        Color tint;
        Color emission;  // Its alpha is 0 for additive blending.
        Color flash;
    };
    // What the instances of one draw have in common.
    struct State {
        const Mesh* mesh = nullptr;
        const Texture* texture = nullptr;
        Vec4 surface;  // Rim, gloss, lit, fogged.
        Vec4 uvTransform;
        bool shadowed = false, twoSided = false, mirrored = false;
        bool marked = false;  // It shows through what hides it.
        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int first = 0, count = 0;
    };

    std::vector<Instance> instances;
    std::vector<Batch> casters;
    std::vector<Batch> opaque;   // Roughly near to far, so that hidden pixels are not shaded.
    std::vector<Batch> blended;  // Far to near.
    // The marked meshes again, each instance in its see-through colour, to be drawn where something hides them.
    std::vector<Batch> hidden;
};

}  // namespace kb
