#pragma once

#include "content/arenas/scenery.h"
#include "engine/core/scene_object.h"

namespace kb {

struct BoxLook {
    Color boards, frame;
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
