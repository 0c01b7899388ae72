#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/arenas/props.h"
#include "content/arenas/scenery.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace kb {

// A stretch of the island's edge, clockwise in degrees: 0 is away from the camera, 90 is to its right.
struct Arc {
    float from, to;
};

// One floating island. The kit adds what play needs: colliders, spawn points, zones, the drop and the navigation mesh.
struct ArenaDesign {
    using Dress = std::function<void(MeshBuilder&, const ArenaDesign&)>;

    Sky sky;
    Daylight daylight;

    // The floor is convex, with its top at y 0. A squareness of 2 is a circle, and 4 a well-rounded square.
    float radius = 6.4f;
    float squareness = 2;
    // None for a bare floor.
    std::optional<scenery::IslandColors> island;
    float tileSize = 1.28f;
    std::function<Color(int column, int row)> tileColor;

    // Fighters are knocked out of the arena through the gaps between these.
    std::vector<Arc> fences;
    Color fencePost, fenceRail;

    // Rivals walk in straight lines, so trees belong on the edge.
    std::vector<Vec3> trees, boxes;
    TreeLook tree;
    BoxLook box;
    struct Crate {
        Vec3 position;
        std::string weaponId;
    };
    std::vector<Crate> weaponCrates;

    // Each of these is one mesh and one draw, and none is solid.
    Dress markings;  // Low things on the floor, which cast no shadow.
    Dress fixtures;  // Standing things, which do.
    Dress backdrop;  // Beyond the island; it bobs gently.
    Dress clouds;    // The same, unlit and out of step.
    // Anything that moves.
    std::function<void(SceneObject& ground)> extras;

    // A point of the floor's edge, or one `inset` inside it.
    Vec3 Rim(float degrees, float inset = 0, float y = 0) const;
};

// The design is made when the ground is.
Template MakeArena(std::string name, std::function<ArenaDesign()> design);

// A mesh that neither casts nor takes shadows.
SceneObject& AddScenery(SceneObject& parent, std::string name, scenery::Shape mesh);
// Endless motions for the extras.
void Bob(SceneObject& object, float height, float seconds);
void Spin(SceneObject& object, Vec3 degreesPerSecond);

}  // namespace kb
