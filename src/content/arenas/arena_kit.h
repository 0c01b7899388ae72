#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/arenas/props.h"
#include "content/arenas/scenery.h"
#include "engine/core/asset_cache.h"
#include "engine/core/template.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/tween/curve.h"

namespace kb {

class ParticleSystem;

// A stretch of the island's edge, clockwise in degrees: 0 is away from the camera, 90 is to its right.
struct Arc {
    float from, to;
};

// Water, lava or a plain, from the island's foot to the horizon. Whoever falls vanishes into it.
struct Expanse {
    float level;
    Color shore, open, horizon;
    // Streaks that drift across it, in their own widths a second; none while both are 0.
    Vec2 flow{};
    float streakWidth = 5;
};

// Fliers that now and then cross the sky in formation, each time along one of the paths.
struct Flight {
    scenery::Shape flier;  // Flies along +x, like scenery::Bird.
    // Where each flies, from the leader: x to its right, z ahead.
    std::vector<Vec3> formation;
    // In the ground's space, each from one side of the picture to the other; mirrored at random.
    std::vector<std::vector<Vec3>> paths;
    float size = 1.4f;
    float wingBeat = 0.3f;  // Seconds a beat.
};

// One island. The kit adds what play needs: colliders, spawn points, zones, the drop and the navigation mesh.
struct ArenaDesign {
    using Dress = std::function<void(MeshBuilder&, const ArenaDesign&)>;

    Sky sky;
    Daylight daylight;

    // The floor is convex, with its top at y 0. A squareness of 2 is a circle, and 4 a well-rounded square.
    float radius = 6.4f;
    float squareness = 2;
    // Makes it a regular polygon instead, with a side at the back, `radius` from the middle.
    int corners = 0;
    Vec2 stretch{1};
    // What holds the floor up: a floating crag, or else `body`. With neither, the floor is bare and unlit.
    std::optional<scenery::IslandColors> island;
    Dress body;
    std::optional<Expanse> expanse;
    // Without tiles, the markings must cover the floor.
    float tileSize = 1.28f;
    std::function<Color(int column, int row)> tileColor;

    // Fighters are knocked out of the arena through the gaps between these.
    std::vector<Arc> fences;
    FenceLook fence;

    // Rivals walk in straight lines, so trees belong on the edge.
    struct Tree {
        Vec3 position;
        TreeLook look;
    };
    std::vector<Tree> trees;
    std::vector<Vec3> boxes;
    BoxLook box;
    struct Crate {
        Vec3 position;
        std::string weaponId;
    };
    std::vector<Crate> weaponCrates;

    // Each of these is one mesh and one draw, and none is solid.
    Dress markings;  // Low things on the floor, which cast no shadow.
    Dress fixtures;  // Standing things, which do.
    Dress glow;      // Unlit things on the island.
    Dress backdrop;  // Beyond the island; it bobs gently unless it stands on an expanse.
    Dress clouds;    // The same, unlit and out of step.
    std::optional<Flight> flight;
    // Anything that moves.
    std::function<void(SceneObject& ground)> extras;

    // A point of the floor's edge, or one `inset` inside it.
    Vec3 Rim(float degrees, float inset = 0, float y = 0) const;
    // The floor's edge as (x, z), clockwise from above.
    scenery::Outline Edge() const;
    // Like a lathe, but following the edge: points are (share of the way from the middle to the edge, y).
    scenery::Shape Band(const std::vector<Vec2>& profile, int sides = 48) const;
};

// A design and its meshes. Each is made when first needed, and then shared by every ground and picture until no
// ground stands and no picture is being taken.
class ArenaModel : public AssetCache {
public:
    explicit ArenaModel(std::function<ArenaDesign()> makeDesign) : makeDesign(std::move(makeDesign)) {}

    void BuildGround(SceneObject& ground);
    // The island alone, on a clear background.
    std::shared_ptr<Texture> TakePicture(int size);
    void FreeUnreferenced() override;

private:
    void MakeIsland();
    // Only the match's ground needs them; once cut, the whole goes.
    void CutIntoSectors();
    // Shadows are cast with fewer sides, by the meshes of a coarser copy of the design.
    void GiveCoarseShadows();
    void MakeSurroundings();

    std::function<ArenaDesign()> makeDesign;
    std::optional<ArenaDesign> design;
    scenery::Shape floor, body, fixtures, glow;
    // The body and fixtures in sectors, so that those out of sight are not sent; one may be missing. A model made
    // only for its picture is never cut.
    std::vector<scenery::Shape> bodyParts, fixtureParts;
    bool hasSurroundings = false, hasCoarseShadows = false;
    scenery::Shape expanse;
    std::vector<scenery::Shape> backdrop, clouds;  // In sectors too.
};

// `count` fliers in a V, on paths that cross the sky beyond the island's far side, clear of its expanse.
Flight Skein(scenery::Shape flier, int count, const ArenaDesign& arena);

// The mesh's triangles in `count` wedges about the y axis, each with only its own vertices: a wedge out of sight is
// left undrawn, where the whole would be drawn for its one corner in sight.
std::vector<scenery::Shape> Sectors(const Mesh& mesh, int count);

// A mesh that neither casts nor takes shadows.
SceneObject& AddScenery(SceneObject& parent, std::string name, scenery::Shape mesh);
SceneObject& AddUnlit(SceneObject& parent, std::string name, scenery::Shape mesh);
SceneObject& At(SceneObject& object, Vec3 localPosition);
// Endless motions for the extras.
void Bob(SceneObject& object, float height, float seconds);
void Spin(SceneObject& object, Vec3 degreesPerSecond);
void Sway(SceneObject& object, Vec3 degrees, float seconds);
void Pulse(SceneObject& object, Vec3 scale, float seconds);
// Runs the colour of the object's own material round and round a gradient, whose ends should match.
void ColorRun(SceneObject& object, Gradient colors, float seconds);
// Flakes, embers or smoke that set off along `angles`' up from anywhere in a box, swell and shrink away.
ParticleSystem& AddDrift(SceneObject& parent, std::string name, Vec3 position, Vec3 boxSize, Vec3 angles = {});

}  // namespace kb
