#pragma once

#include "content/arenas/scenery.h"
#include "engine/core/scene_object.h"

namespace kb {

inline constexpr float kBoxSide = 0.8f;

// A model about its middle, and the colour of its pieces.
struct BoxLook {
    scenery::Shape model;
    Color pieces;

    static BoxLook Crate(Color boards, Color frame);
};

// A panel runs along z from -0.5 to 0.5, and is stretched from post to post.
struct FenceLook {
    scenery::Shape post, panel;
    // Casts the panel's shadow where set: something simpler whose shadow looks the same in a coarse shadow map.
    scenery::Shape panelShadow;

    static FenceLook Rails(Color posts, Color rails);
};

// A stump, and the two parts that go when it is felled. Each is modelled where it stands in the whole tree.
struct TreeLook {
    scenery::Shape bottom, middle, top;

    static TreeLook Leafy(Color bark, Color darkLeaves, Color lightLeaves, Color fruit);
};

// A loose box with a coin in it.
void AddBreakableBox(SceneObject& ground, Vec3 position, const BoxLook& look);
void AddBreakableTree(SceneObject& ground, Vec3 position, const TreeLook& look);

}  // namespace kb
