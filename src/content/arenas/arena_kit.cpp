/*
 * Builds a playable ground, or a picture of one, from an ArenaDesign. An ArenaModel makes its
 * meshes on demand and keeps them, so that later grounds share them: MakeIsland comes first, for
 * it sets the `design` that the other steps read, and CutIntoSectors then trades the whole body
 * and fixtures for wedges. BuildGround runs all the steps and hangs the results under the given
 * object, while TakePicture needs only the first and takes the shapes whole or cut. Colliders come
 * from the design's outline and fences, not from the meshes. FreeUnreferenced drops everything
 * once nobody else holds one of the meshes.
 */
#include "content/arenas/arena_kit.h"

#include <map>

#include "content/match/camera_rig.h"
#include "content/weapons/weapons.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"
#include "match/arena/decorations.h"
#include "match/arena/environment_manager.h"
#include "match/arena/zones.h"

namespace kb {
namespace {

using scenery::Around;
using scenery::Cut;
using scenery::Outline;
using scenery::Shape;

// The outline of a floor without corners has a point every 360 / 48 = 7.5 degrees.
constexpr int kRimSides = 48;
// A shadow map is coarser than the screen, and the backdrop and clouds are never near: both do with fewer sides.
constexpr float kCasterDetail = 0.35f, kDistantDetail = 0.6f;
// What goes all the way round is drawn in wedges: the cameras see the far side and a little of either side.
constexpr int kSectors = 12;
constexpr int kFewestCasterSides = 4;
// The spacing is a target: Posts rounds to whole panels, so the real gap is a little more or less.
constexpr float kFenceInset = 0.2f, kFenceSpacing = 1.15f;
// The trees say most about a theme, and a picture is small.
constexpr float kPictureTreeScale = 1.5f;
// The first four are used in the smallest matches.
constexpr float kSpawnDegrees[] = {225, 45, 135, 315, 180, 0, 90, 270};
constexpr float kSpawnRadius = 4.3f;
constexpr Vec3 kItemPoints[] = {{0, 0, 0}, {-2.8f, 0, -1.6f}, {2.8f, 0, 1.6f}, {0, 0, -3.2f}, {0, 0, 3.2f}};

// Gives the scene its sky and daylight while this ground is the one that is played on.
class Atmosphere : public Component {
public:
    explicit Atmosphere(const ArenaDesign& design) : sky(design.sky), daylight(design.daylight) {}

    void WhenEnabled() override {
        // A ground that stands outside an EnvironmentManager leaves the camera's sky and the sun
        // as they are.
        if (!object.GetInParent<EnvironmentManager>()) return;
        if (Camera* camera = Camera::Main()) camera->sky = sky;
        if (Light* sun = Scene::Current().Find<Light>()) sun->daylight = daylight;
    }

private:
    // Held by value, since the model may reset its design while this component still exists.
    Sky sky;
    Daylight daylight;
};

// Sends the design's fliers across the sky, one formation at a time, with a pause between.
class Flyby : public Component {
public:
    // The model is scaled and turned once here, and the fliers of each formation share the mesh.
    // The flight must bring a flier, which is dereferenced without a check.
    explicit Flyby(const Flight& flight)
        : flight(flight), flier(MeshBuilder().Add(*flight.flier).Scaled(flight.size).Turned(0, -90, 0).Build()) {}

    void BeforeFirstFrame() override { LaunchAfter(VisualRandom().Range(1.0f, 4.0f)); }

private:
    // As long as the path and the flight on past its end take.
    static constexpr float kCrossingSeconds = 10 + 5;

    void LaunchAfter(float seconds) {
        Tweens::DelayedCall(this, seconds, [this] { Launch(); });
    }

    // Everything one formation needs hangs under a single "Crossing" child, so destroying that
    // child clears the waypoints, places and fliers together. The flight must have at least one
    // path.
    void Launch() {
        const auto& path = flight.paths[static_cast<std::size_t>(VisualRandom().Range(0, std::ssize(flight.paths)))];
        // Mirrors the path left to right half of the time, so each path serves for two: a start at
        // x = -11 may become x = 11.
        const Vec3 side{VisualRandom().Value() < 0.5f ? -1 : 1, 1, 1};
        SceneObject& crossing = object.AddChild("Crossing");
        auto& route = crossing.Add<TestMovePath>();
        for (const Vec3& point : path)
            route.points.push_back(At(crossing.AddChild("Waypoint"), point * side).transform);
        // The flock is what the route moves. It is put on the first waypoint at once, so that it
        // is in place before the route first moves it.
        SceneObject& flock = At(crossing.AddChild("Flock"), path.front() * side);
        route.cube = flock.transform;

        auto& formation = crossing.Add<ShapeTransform>();
        std::vector<Handle<Transform>> fliers;
        // One place and one flier for each entry of the formation, added in the same order, so
        // that both lists match index by index.
        for (const Vec3& place : flight.formation) {
            formation.posList.push_back(At(crossing.AddChild("Place"), place).transform);
            fliers.push_back(AddScenery(flock, "Flier", flier).transform);
        }
        formation.SetChildPos(fliers);
        for (const auto& one : fliers)
            Sway(one->object, {0, 0, 10}, flight.wingBeat * VisualRandom().Range(0.85f, 1.15f));

        crossing.DestroyAfter(kCrossingSeconds);
        // The pause counts from the end of this crossing: the next launch comes 17 to 22 seconds
        // from now, at least 2 seconds after this formation is removed.
        LaunchAfter(kCrossingSeconds + VisualRandom().Range(2.0f, 7.0f));
    }

    Flight flight;
    scenery::Shape flier;  // Along +z, which is where the path turns it.
};

// Faint wavy dashes on white, which tile: ripples on water, crust on lava, wind on sand.
std::shared_ptr<Texture> Streaks() {
    // Painted at the first call and shared by every expanse after that.
    static const auto streaks = [] {
        constexpr float kTurn = 2 * glm::pi<float>(), kDepth = 0.25f;
        auto texture = Texture::Paint(64, 64, [](Vec2 uv) {
            // The texture tiles because each sine makes whole turns across it: 2 down and 3
            // across, bent by sines of one turn each. A fractional count would show a seam at the
            // border.
            const float wave = std::sin(kTurn * (2 * uv.y + 0.12f * std::sin(kTurn * uv.x)));
            const float dash = std::sin(kTurn * (3 * uv.x + 0.3f * std::sin(kTurn * uv.y)));
            // White where either factor is 0, and at the darkest 1 - 0.25 = 0.75, where `wave`
            // reaches 1 and `dash` is 0.7 or more.
            const float shade = 1 - kDepth * glm::smoothstep(0.55f, 1.0f, wave) * glm::smoothstep(-0.2f, 0.7f, dash);
            return Color{shade, shade, shade};
        });
        // It must repeat, since Streaked gives texture coordinates far outside 0 to 1 and the
        // expanse scrolls them.
        texture->repeats = texture->mipmaps = true;
        return texture;
    }();
    return streaks;
}

SceneObject& AddAt(SceneObject& parent, const char* name, Vec3 position, int layer = Layers::Default) {
    SceneObject& child = At(parent.AddChild(name), position);
    child.SetLayer(layer);
    return child;
}

// Cuts the floor's outline into strips along x and each strip into tiles along z, so that tiles at
// the rim follow the edge. Tiles share no vertices, because each has a single colour of its own.
Mesh Tiles(const ArenaDesign& design) {
    const Outline floor = design.Edge();
    const float size = design.tileSize;
    const int reach = static_cast<int>(std::ceil(design.radius / size));
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int column = -reach; column < reach; ++column) {
        const float x = static_cast<float>(column) * size;
        // The first cut keeps what lies at `x` or beyond, the second what lies up to `x + size`.
        // The signs are turned for the lower bound because a cut keeps the side below its
        // distance.
        const Outline strip = Cut(Cut(floor, {-1, 0}, -x), {1, 0}, x + size);
        for (int row = -reach; row < reach; ++row) {
            const float z = static_cast<float>(row) * size;
            const Outline tile = Cut(Cut(strip, {0, -1}, -z), {0, 1}, z + size);
            const auto first = static_cast<std::uint32_t>(vertices.size());
            const Pixel color = Pixel::From(design.tileColor(column, row));
            for (const Vec2& corner : tile) vertices.push_back({{corner.x, 0, corner.y}, kUp, {}, color});
            // A fan from the tile's first corner, which needs a convex tile. Five corners give the
            // triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
            for (std::uint32_t i = 2; i < tile.size(); ++i)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

// Stretches a round body of radius 1 to the floor's outline.
Shape Fitted(const Mesh& round, const ArenaDesign& design, float height) {
    auto vertices = round.Vertices();
    for (MeshVertex& vertex : vertices) {
        // Angles count from +z towards +x, hence atan2(x, z). A vertex 0.5 from the axis, where
        // the rim is 8 away, ends up 4 away. Normals stay those of the round body.
        const float reach = glm::length(design.Rim(std::atan2(vertex.position.x, vertex.position.z) * kRadToDeg));
        vertex.position *= Vec3(reach, height, reach);
    }
    return std::make_shared<Mesh>(std::move(vertices), round.Indices());
}

// Adds what `dress` makes to what `mesh` already holds. An unset `dress` adds nothing. The result
// is null when there is no triangle at all, so callers can leave the part out by a null check.
Shape Dressed(const ArenaDesign& design, const ArenaDesign::Dress& dress, MeshBuilder mesh = {}) {
    if (dress) dress(mesh, design);
    const Shape shape = mesh.Build();
    return shape->TriangleCount() > 0 ? shape : nullptr;
}

// Markings lie in layers. Drawn from the top down, what they cover fails the depth test and is never shaded.
Shape HighestFirst(const Mesh& floor) {
    std::vector<std::span<const std::uint32_t>> triangles;
    for (std::size_t i = 0; i < floor.Indices().size(); i += 3)
        triangles.push_back(std::span(floor.Indices()).subspan(i, 3));
    // Comparing first corners is enough for markings that lie level. The sort is stable, so
    // triangles at the same height keep the order they were added in.
    std::ranges::stable_sort(triangles, std::greater(),
                             [&](auto corners) { return floor.Vertices()[corners[0]].position.y; });
    std::vector<std::uint32_t> indices;
    for (const auto corners : triangles) indices.insert(indices.end(), corners.begin(), corners.end());
    return std::make_shared<Mesh>(floor.Vertices(), std::move(indices));
}

// Only the triangles whose shadow may be seen on the floor: the island's sides and what lies beyond take none, and
// what is at the floor hides its own. A corner whose shadow lands within a margin of the edge counts, for the blur of
// the shadow map.
Shape OnlyShadingTheFloor(const Mesh& caster, const ArenaDesign& design, const std::vector<Vec3>& places = {Vec3()}) {
    // `kMargin` widens the floor for the blur; corners lower than `kLowest` don't count as
    // casting.
    constexpr float kMargin = 0.3f, kLowest = 0.05f;
    const Vec3 sunward = -(FromEuler(kSunAngles.x, kSunAngles.y, kSunAngles.z) * kForward);
    const auto shadesTheFloorFrom = [&](Vec3 corner) {
        if (corner.y < kLowest) return false;
        // Slides the corner along the light down to the floor at y = 0. With `sunward` at (0.6,
        // 0.8, 0), a corner 2 high moves 2 / 0.8 = 2.5 along it, so its shadow lies 1.5 towards
        // -x. The sun must stand above the horizon, or `sunward.y` would not be positive.
        const Vec3 shadow = corner - sunward * (corner.y / sunward.y);
        const float degrees = std::atan2(shadow.x, shadow.z) * kRadToDeg;
        return glm::length(Vec2(shadow.x, shadow.z)) < glm::length(design.Rim(degrees)) + kMargin;
    };
    // The mesh may stand in several places with one caster between them, so a shadow on the floor
    // from any one place is enough. The default is a mesh whose vertices are already in the
    // ground's coordinates.
    const auto shadesTheFloor = [&](Vec3 corner) {
        return std::ranges::any_of(places, [&](Vec3 place) { return shadesTheFloorFrom(corner + place); });
    };
    const auto& vertices = caster.Vertices();
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < caster.Indices().size(); i += 3) {
        const auto corners = std::span(caster.Indices()).subspan(i, 3);
        // The middle is tested as well as the corners, since a large triangle can shade the floor
        // while the shadows of its three corners all fall beyond it.
        const Vec3 middle =
            (vertices[corners[0]].position + vertices[corners[1]].position + vertices[corners[2]].position) / 3.0f;
        if (shadesTheFloor(middle) || std::ranges::any_of(corners, [&](std::uint32_t corner) {
                return shadesTheFloor(vertices[corner].position);
            }))
            indices.insert(indices.end(), corners.begin(), corners.end());
    }
    // Only the indices are thinned. Vertices that no triangle uses any longer stay in the mesh.
    return std::make_shared<Mesh>(vertices, std::move(indices));
}

// Without the triangles that face away from every place a camera takes: each looks at the island from its near side,
// -z, from 10 to 60 degrees up and 12 to 45 away, aimed at most 8 from the middle, and pictures turn it by up to 20
// degrees. Those are never drawn, but each costs as much to send as one that is.
Shape FacingTheCameras(const Mesh& mesh) {
    // The extremes of pitch, distance, yaw and aim give 2 * 2 * 2 * 5 = 40 eyes. The test below is
    // linear in the eye's position, so a triangle that faces away from all of them also faces away
    // from every point between them.
    std::vector<Vec3> eyes;
    for (const float pitch : {10.0f, 60.0f}) {
        for (const float distance : {12.0f, 45.0f}) {
            for (const float yaw : {-20.0f, 20.0f}) {
                const Vec3 back = FromEuler(pitch, yaw, 0) * (-kForward * distance);
                for (const Vec3& aim : {Vec3(-8, 0, -8), Vec3(8, 0, -8), Vec3(-8, 0, 8), Vec3(8, 0, 8), Vec3(0, 3, 0)})
                    eyes.push_back(aim + back);
            }
        }
    }
    const auto& vertices = mesh.Vertices();
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corners = std::span(mesh.Indices()).subspan(i, 3);
        const Vec3 a = vertices[corners[0]].position, b = vertices[corners[1]].position,
                   c = vertices[corners[2]].position;
        // Not normalised, since only the sign of the product matters. The winding of the corners
        // decides which way is outwards. A product of 0, a triangle seen edge on, is kept.
        const Vec3 outwards = glm::cross(b - a, c - a);
        if (std::ranges::any_of(eyes, [&](Vec3 eye) { return glm::dot(outwards, eye - a) >= 0; }))
            indices.insert(indices.end(), corners.begin(), corners.end());
    }
    return std::make_shared<Mesh>(vertices, std::move(indices));
}

// Fences and AddColliders both place their panels by this, so what is seen and what is bumped into
// agree. An arc of 60 degrees at radius 8 is 8.38 long, which is 7.28 spacings: 7 panels and 8
// posts. A very short arc still gets one panel, which also keeps the division below from being by
// 0.
std::vector<Vec3> Posts(const ArenaDesign& design, Arc arc) {
    const int panels = std::max(RoundToInt((arc.to - arc.from) * kDegToRad * design.radius / kFenceSpacing), 1);
    std::vector<Vec3> posts;
    for (int i = 0; i <= panels; ++i)
        posts.push_back(design.Rim(Lerp(arc.from, arc.to, static_cast<float>(i) / panels), kFenceInset));
    return posts;
}

MeshBuilder Fences(const ArenaDesign& design, bool casting = false) {
    MeshBuilder mesh;
    const Shape& panel = casting && design.fence.panelShadow ? design.fence.panelShadow : design.fence.panel;
    for (const Arc arc : design.fences) {
        const auto posts = Posts(design, arc);
        for (const Vec3& post : posts) mesh.Add(*design.fence.post).At(post);
        for (std::size_t i = 1; i < posts.size(); ++i) {
            const Vec3 along = posts[i] - posts[i - 1];
            // The panel's model is one unit long along z, so scaling z by the gap makes it reach
            // from post to post.
            mesh.Add(*panel).Scaled(1, 1, glm::length(along)).Turned(LookRotation(along));
            mesh.At(posts[i] - along / 2.0f);
        }
    }
    return mesh;
}

// It ends a little way off, so that the low cameras see a horizon with sky over it.
Shape ExpanseMesh(const Expanse& expanse) {
    // The rings lie 46, 28, 14, 6 and 0 out, and the limits 7 and 30 fall between them: 0 and 6
    // take the shore's colour, 14 and 28 the open one, 46 the horizon's. The warp moves everything
    // to the expanse's level and stretches only the outermost ring sideways, to 46 * 3 = 138.
    return MeshBuilder()
        .Sides(32)
        .Lathe({{46, 0}, {28, 0}, {14, 0}, {6, 0}, {0, 0}})
        .Paint([&](Vec3 p, Vec3) {
            const float distance = glm::length(p);
            return distance < 7 ? expanse.shore : distance < 30 ? expanse.open : expanse.horizon;
        })
        .Warped([&](Vec3 p) { return Vec3(glm::length(p) > 30 ? p.x * 3 : p.x, expanse.level, p.z); })
        .Build();
}

// Its streaks lie level, whatever the stretch of the mesh under them.
Shape Streaked(const Mesh& mesh, float streakWidth) {
    auto vertices = mesh.Vertices();
    // One repeat of the texture covers `streakWidth` units: x = 12 at a width of 8 gives u = 1.5.
    for (MeshVertex& vertex : vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / streakWidth;
    return std::make_shared<Mesh>(std::move(vertices), mesh.Indices());
}

void AddExpanse(SceneObject& ground, const Expanse& around, const Shape& mesh) {
    SceneObject& expanse = AddUnlit(ground, "Expanse", mesh);
    // A still expanse stays plain. MakeSurroundings makes the same test before it gives the mesh
    // its streak coordinates, so the two must change together.
    if (around.flow == Vec2(0)) return;
    expanse.Get<MeshRenderer>()->sharedMaterial->texture = Streaks();
    auto& drift = expanse.Add<BackgroundLoop>();
    drift.scrollXSpeed = around.flow.x;
    drift.scrollYSpeed = around.flow.y;
}

void AddFloor(SceneObject& ground, const ArenaDesign& design, const Shape& mesh) {
    SceneObject& floor = AddAt(ground, "Floor", {}, Layers::Ground);
    auto& renderer = floor.Add<MeshRenderer>(mesh);
    renderer.castsShadows = false;
    renderer.sharedMaterial->rim = renderer.sharedMaterial->gloss = 0;
    // A floor with neither island nor body under it shows its colours just as they are painted,
    // without light or shadow.
    if (!design.island && !design.body) {
        renderer.sharedMaterial->unlit = true;
        renderer.receivesShadows = false;
    }
}

// No higher than it looks, so that a big blow sends a fighter over it; and ridged, so that nobody comes to rest on top.
// Its outer side, -x, overhangs the floor's edge, which would be a ledge to be stranded on.
std::vector<Vec3> FenceHull(float length) {
    // The cross-section, x across the fence and y up, which is drawn out along z. The fence line
    // is 0.2 inside the rim, so at a post the outer side at -0.3 reaches 0.1 past the edge. The
    // foot goes down to -1.5, as deep as the slabs.
    constexpr Vec2 kSection[] = {{-0.3f, -1.5f}, {-0.3f, 0.1f},  {-0.15f, 0.55f},
                                 {0, 0.78f},     {0.15f, 0.55f}, {0.15f, -1.5f}};
    std::vector<Vec3> corners;
    for (const Vec2& point : kSection) corners.insert(corners.end(), {{point, -length / 2}, {point, length / 2}});
    return corners;
}

// Each point of the edge gives a corner at `top` and one at -1.5 that lies 4% further in, so the
// sides slope inwards on the way down. The collider is a convex hull: an outline with a dent would
// have it filled.
Collider& AddSlab(SceneObject& ground, const char* name, const Outline& edge, float scale, float top) {
    std::vector<Vec3> corners;
    for (const Vec2& point : edge) {
        corners.emplace_back(point.x * scale, top, point.y * scale);
        corners.emplace_back(point.x * scale * 0.96f, -1.5f, point.y * scale * 0.96f);
    }
    return AddAt(ground, name, {}, Layers::Ground).Add<ConvexCollider>(std::move(corners));
}

void AddColliders(SceneObject& ground, const ArenaDesign& design) {
    // The sides are slick, or a fighter who walks against one would hang there for ever.
    AddSlab(ground, "Slab", design.Edge(), 0.97f, 0);
    // The slab with grip is 3% smaller and its top 0.02 higher, so a fighter stands on it almost
    // everywhere. At a radius of 8 only the outer 0.24 belongs to the slick one.
    AddSlab(ground, "Sides", design.Edge(), 1, -0.02f).SetFriction(0);

    for (const Arc arc : design.fences) {
        const auto posts = Posts(design, arc);
        for (std::size_t i = 1; i < posts.size(); ++i) {
            const Vec3 along = posts[i] - posts[i - 1];
            SceneObject& panel = AddAt(ground, "Fence", posts[i] - along / 2.0f, Layers::Ground);
            // Turns the hull's z along the fence. As posts run with rising angles, this puts its
            // -x on the outside, where FenceHull has its overhang; an arc that ran backwards would
            // swap the sides.
            panel.transform.SetLocalRotation(LookRotation(along));
            panel.Add<Fence>();
            panel.Add<ConvexCollider>(FenceHull(glm::length(along))).SetFriction(0);
        }
    }
}

void AddZones(SceneObject& ground) {
    for (const float degrees : kSpawnDegrees) AddAt(ground, "Spawn", Around(degrees, kSpawnRadius)).Add<PlayerZone>();

    auto& weapons = ground.AddChild("WeaponZone").Add<WeaponZone>();
    weapons.width = weapons.height = 6;

    auto& items = ground.AddChild("ItemZone").Add<ItemZone>();
    for (const Vec3& point : kItemPoints) items.itemPoints.push_back(AddAt(items.object, "ItemPoint", point).transform);

    // A trigger 20 high around y = -11 reaches from -21 up to -1, so it starts below the floor and
    // spreads far beyond the rim on all sides.
    SceneObject& drop = AddAt(ground, "Drop", {0, -11, 0}, Layers::Zone);
    drop.Add<BoxCollider>(Vec3(120, 20, 120)).SetTrigger(true);
    drop.Add<TrapHole>();

    ground.Add<NavigatorBaker>().surfaces = {ground.Add<NavMeshSurface>()};
}

}  // namespace

// The point on the floor's edge in a direction, moved `inset` towards the middle along that same
// direction rather than square to the edge.
Vec3 ArenaDesign::Rim(float degrees, float inset, float y) const {
    const Vec3 way = glm::abs(Around(degrees, 1));
    // Solves |x / a|^n + |z / b|^n = 1 for the distance in this direction. With no stretch, a
    // squareness of 2 gives a circle and larger values bulge at the diagonals: at 45 degrees, 4
    // gives (0.25 + 0.25)^(-1/4) = 1.19.
    float reach =
        std::pow(std::pow(way.x / stretch.x, squareness) + std::pow(way.z / stretch.y, squareness), -1 / squareness);
    // A design with corners is a regular polygon, for which stretch and squareness don't count.
    if (corners > 0) {
        // `radius` reaches to the middle of a side, and the angle is folded to lie within half a
        // side of that middle. With six corners, 0 degrees folds to 0 and gives 1, while 30 folds
        // to -30 and gives 1 / cos 30 = 1.155, a corner. It takes three corners or more, for the
        // cosine to stay above 0.
        const float side = 360.0f / static_cast<float>(corners);
        reach = 1 / std::cos((Repeat(degrees + side / 2, side) - side / 2) * kDegToRad);
    }
    return Around(degrees, radius * reach - inset, y);
}

Outline ArenaDesign::Edge() const {
    Outline outline;
    const int count = corners > 0 ? corners : kRimSides;
    for (int i = 0; i < count; ++i) {
        // The half step puts the points on the corners themselves: six corners lie at 30, 90, 150
        // degrees and so on. Without it they would fall on the middles of the sides and cut the
        // corners off.
        const Vec3 point = Rim(360 * (static_cast<float>(i) + (corners > 0 ? 0.5f : 0)) / static_cast<float>(count));
        outline.emplace_back(point.x, point.z);
    }
    return outline;
}

// In the profile, x is a share of the way to the rim, with 1 at the rim, while y is a real height.
Shape ArenaDesign::Band(const std::vector<Vec2>& profile, int sides) const {
    std::vector<Vec2> fullSize;  // So that the normals come out right.
    fullSize.reserve(profile.size());
    for (const Vec2& point : profile) fullSize.emplace_back(point.x * radius, point.y);
    MeshBuilder round;
    // The turn puts a seam of the lathe on a corner.
    round.Sides(sides).Lathe(fullSize).Turned(0, corners > 0 ? 180.0f / static_cast<float>(corners) - 90 : 0, 0);
    const Shape lathed = round.Build();
    auto vertices = lathed->Vertices();
    // Back to a radius of 1, which Fitted expects. The normals keep the slopes of the full size.
    for (MeshVertex& vertex : vertices) vertex.position /= Vec3(radius, 1, radius);
    return Fitted({std::move(vertices), lathed->Indices()}, *this, 1);
}

void ArenaModel::MakeIsland() {
    // A set `design` means that the meshes have been made. `body` and `fixtures` can't tell, since
    // they are null again after CutIntoSectors.
    if (design) return;
    design = makeDesign();
    MeshBuilder tiles;
    if (design->tileColor) tiles.Add(Tiles(*design));
    // Unlike the other parts, the floor is not checked for null, so a design needs a tile colour
    // or markings that make at least one triangle.
    floor = HighestFirst(*FacingTheCameras(*Dressed(*design, design->markings, std::move(tiles))));
    // An island wins over a body if a design has both. Its height is scaled by the radius too, so
    // it keeps its proportions.
    body = design->island ? Fitted(*scenery::IslandBody(*design->island, kRimSides), *design, design->radius)
                          : Dressed(*design, design->body);
    if (body) body = FacingTheCameras(*body);
    fixtures = Dressed(*design, design->fixtures, Fences(*design));
    if (fixtures) fixtures = FacingTheCameras(*fixtures);
    glow = Dressed(*design, design->glow);
}

void ArenaModel::CutIntoSectors() {
    // Taking the whole mesh out makes a second call do nothing, and the geometry is held once,
    // whole or in wedges.
    if (body) bodyParts = Sectors(*std::exchange(body, nullptr), kSectors);
    if (fixtures) fixtureParts = Sectors(*std::exchange(fixtures, nullptr), kSectors);
}

void ArenaModel::GiveCoarseShadows() {
    if (std::exchange(hasCoarseShadows, true)) return;
    // Works for as long as it is in scope, so it must stand before `makeDesign`, which builds the
    // meshes of the coarse trees and box.
    const MeshBuilder::Coarsening fewerSides(kCasterDetail, kFewestCasterSides);
    const ArenaDesign coarse = makeDesign();
    if (fixtures) {
        // Cut as the fixtures are, so that each sector casts its own.
        const auto casters =
            Sectors(*OnlyShadingTheFloor(*Dressed(coarse, coarse.fixtures, Fences(coarse, true)), *design), kSectors);
        const auto none = std::make_shared<Mesh>(std::vector<MeshVertex>{}, std::vector<std::uint32_t>{});
        for (int i = 0; i < kSectors; ++i) {
            if (fixtureParts[i]) fixtureParts[i]->SetCaster(casters[i] ? casters[i] : none);
        }
    }
    // A tree's look may grow in several places, which it casts from alike.
    std::map<Mesh*, std::vector<Vec3>> placesOfParts;
    // A caster belongs to the mesh, not to the tree. Two trees that share a crown at x = -5 and x
    // = 5 therefore need one caster with every triangle that shades the floor from either place.
    for (const auto& tree : design->trees) {
        for (const auto part : {&TreeLook::bottom, &TreeLook::middle, &TreeLook::top}) {
            if (tree.look.*part) placesOfParts[(tree.look.*part).get()].push_back(tree.position);
        }
    }
    // Trees are paired by index, so `makeDesign` must give the same trees in the same order each
    // time it is called.
    for (std::size_t i = 0; i < design->trees.size(); ++i) {
        const TreeLook &look = design->trees[i].look, &coarseLook = coarse.trees[i].look;
        for (const auto part : {&TreeLook::bottom, &TreeLook::middle, &TreeLook::top}) {
            if (!(look.*part) || !(coarseLook.*part)) continue;
            (look.*part)
                ->SetCaster(OnlyShadingTheFloor(*(coarseLook.*part), *design, placesOfParts[(look.*part).get()]));
        }
    }
    // A look may bring a simpler caster of its own.
    const auto& box = design->box.model;
    if (box && coarse.box.model && &box->CastingShadow() == box.get()) box->SetCaster(coarse.box.model);
}

void ArenaModel::MakeSurroundings() {
    // A flag of its own, because a design may have no surroundings at all, and empty results would
    // look as if they had not been made yet.
    if (std::exchange(hasSurroundings, true)) return;
    if (const auto& around = design->expanse) {
        expanse = ExpanseMesh(*around);
        if (around->flow != Vec2(0)) expanse = Streaked(*expanse, around->streakWidth);
    }
    // Stands after the expanse, which thus keeps its full number of sides; only the backdrop and
    // the clouds are coarser.
    const MeshBuilder::Coarsening fewerSides(kDistantDetail);
    const auto distant = [&](const auto& dress) {
        // A design without this dress gives an empty list, by which BuildGround knows to add no
        // layer.
        const Shape whole = Dressed(*design, dress);
        return whole ? Sectors(*FacingTheCameras(*whole), kSectors) : std::vector<Shape>{};
    };
    backdrop = distant(design->backdrop);
    clouds = distant(design->clouds);
}

void ArenaModel::BuildGround(SceneObject& ground) {
    // This order matters: the steps after the first dereference `design`, and the surroundings are
    // made before anything is added to the ground.
    MakeIsland();
    CutIntoSectors();
    MakeSurroundings();
    GiveCoarseShadows();
    ground.Add<Atmosphere>(*design);
    AddFloor(ground, *design, floor);
    if (!bodyParts.empty()) {
        SceneObject& island = ground.AddChild("Island");
        // Wedges without a triangle are null.
        for (const Shape& part : bodyParts)
            if (part) AddScenery(island, "Part", part);
    }
    if (!fixtureParts.empty()) {
        SceneObject& layer = ground.AddChild("Fixtures");
        for (const Shape& part : fixtureParts)
            if (part) layer.AddChild("Part").Add<MeshRenderer>(part);
    }
    if (glow) AddUnlit(ground, "Glow", glow);
    if (!backdrop.empty()) {
        SceneObject& layer = ground.AddChild("Backdrop");
        for (const Shape& part : backdrop)
            if (part) AddScenery(layer, "Part", part);
        // A backdrop that rises from an expanse keeps still, or its foot would move against the
        // surface.
        if (!expanse) Bob(layer, 0.3f, 4);
    }
    if (!clouds.empty()) {
        SceneObject& layer = ground.AddChild("Clouds");
        for (const Shape& part : clouds)
            if (part) AddUnlit(layer, "Part", part);
        Bob(layer, 0.3f, 5.5f);
    }
    if (expanse) AddExpanse(ground, *design->expanse, expanse);
    if (design->flight) ground.AddChild("Flyby").Add<Flyby>(*design->flight);
    if (design->extras) design->extras(ground);

    AddColliders(ground, *design);
    AddZones(ground);
    for (const auto& tree : design->trees) AddBreakableTree(ground, tree.position, tree.look);
    for (const Vec3& position : design->boxes) AddBreakableBox(ground, position, design->box);
    for (const auto& crate : design->weaponCrates)
        WeaponCrateTemplate(crate.weaponId).Make(&ground.transform).transform.SetLocalPosition(crate.position);
}

std::shared_ptr<Texture> ArenaModel::TakePicture(int size) {
    // Has to be read before MakeIsland, which sets `design`.
    const bool madeForThePicture = !design;
    MakeIsland();
    MeshBuilder island, unlit;
    // A shape is either whole or in wedges, depending on whether a ground has been built already,
    // so these two loops together add it exactly once.
    for (const Shape& whole : {body, fixtures})
        if (whole) island.Add(*whole);
    for (const auto* parts : {&bodyParts, &fixtureParts})
        for (const Shape& part : *parts)
            if (part) island.Add(*part);
    for (const auto& tree : design->trees) {
        for (const Shape& part : {tree.look.bottom, tree.look.middle, tree.look.top})
            island.Add(*part).Scaled(kPictureTreeScale).At(tree.position);
    }
    // Boxes are placed by the floor beneath them, so the model is raised by half its side.
    for (const Vec3& position : design->boxes) island.Add(*design->box.model).At(position + kUp * (kBoxSide / 2));
    if (glow) unlit.Add(*glow);
    if (const auto& around = design->expanse) {
        unlit.Sides(40).Disc(8.4f, 6.4f).Paint([&](Vec3 p, Vec3) {
            return glm::length(p) > 8 ? around->open : around->shore;
        });
        unlit.At(0, around->level, 0).Disc(6.4f).At(0, around->level, 0).Paint(around->shore);
    }

    SceneObject& model = SceneObject::Create("ArenaModel");
    // Inactive, so that the cameras of the running scene don't draw it.
    model.SetActive(false);
    AddFloor(model, *design, floor);
    AddScenery(model, "Island", island.Build());
    if (glow || design->expanse) AddUnlit(model, "Glow", unlit.Build());
    auto picture = TakePortrait(
        model,
        {.width = size, .height = size, .viewAngles = {33, -14, 0}, .fill = 0.98f, .daylight = design->daylight});
    model.Destroy();
    // A theme that is only pictured keeps nothing of its model.
    if (madeForThePicture) {
        for (Shape* shape : {&floor, &body, &fixtures, &glow}) *shape = nullptr;
        bodyParts.clear();
        fixtureParts.clear();
        // Goes together with the meshes: if it stayed, the next MakeIsland would return early and
        // leave them null.
        design.reset();
    }
    // Taking it needs as much again as the picture itself, for a moment.
    AssetCache::FreeSoon();
    return picture;
}

Flight Skein(scenery::Shape flier, int count, const ArenaDesign& arena) {
    Flight flight{.flier = std::move(flier)};
    for (int i = 0; i < count; ++i) {
        // The leader has rank 0 and each later pair the next one, odd places to the left and even
        // ones to the right. Place 3 has rank 2 and lies at (-2, 0.3, -1.8): two out, a little
        // higher and further back.
        const auto rank = static_cast<float>((i + 1) / 2);
        flight.formation.emplace_back(i % 2 ? -rank : rank, 0.15f * rank, -0.9f * rank);
    }
    // Where the match camera sees them: across the far side, and up one side, below the floor but over the expanse.
    const float deepest = arena.expanse ? -arena.expanse->level - 1.2f : 99;
    // Depths are capped to stay 1.2 above the expanse: at a level of -5 the cap is 3.8, which all
    // the points below then take. Without an expanse, 99 caps none of them.
    const auto seenAt = [&](Vec2 apparent, float depth) { return scenery::SeenAt(apparent, std::min(depth, deepest)); };
    flight.paths = {{seenAt({-11, 7.5f}, 4), seenAt({-4, 8}, 5), seenAt({3, 7.5f}, 4.5f), seenAt({11, 8.5f}, 5)},
                    {seenAt({-7.5f, -11}, 6), seenAt({-7, -3}, 5), seenAt({-6.5f, 4}, 5), seenAt({-4, 10}, 6)}};
    return flight;
}

void ArenaModel::FreeUnreferenced() {
    Shape* const made[] = {&floor, &body, &fixtures, &glow, &expanse};
    std::vector<Shape>* const madeInParts[] = {&bodyParts, &fixtureParts, &backdrop, &clouds};
    // The model's own reference counts as one, so more means that someone else, such as a
    // renderer, still holds the mesh. A null shape counts 0.
    const auto inUse = [](const Shape& shape) { return shape.use_count() > 1; };
    // All or nothing: a single mesh in use keeps the whole model, so `design` and the meshes stay
    // in step.
    if (std::ranges::any_of(made, [&](const Shape* shape) { return inUse(*shape); }) ||
        std::ranges::any_of(madeInParts, [&](const auto* parts) { return std::ranges::any_of(*parts, inUse); }))
        return;
    for (Shape* shape : made) *shape = nullptr;
    for (auto* parts : madeInParts) parts->clear();
    design.reset();
    // Cleared so that the next ground makes its surroundings and casters anew.
    hasSurroundings = hasCoarseShadows = false;
}

// Sorts whole triangles into `count` wedges around the y axis, by the direction of their middles.
// None is split, so neighbours may overlap a little at the border. The result has `count` entries,
// null for an empty wedge.
std::vector<Shape> Sectors(const Mesh& mesh, int count) {
    std::vector<std::vector<MeshVertex>> vertices(count);
    std::vector<std::vector<std::uint32_t>> indices(count);
    std::vector<std::map<std::uint32_t, std::uint32_t>> renumbered(count);
    const auto& all = mesh.Vertices();
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const auto corners = std::span(mesh.Indices()).subspan(i, 3);
        const Vec3 middle = (all[corners[0]].position + all[corners[1]].position + all[corners[2]].position) / 3.0f;
        // The direction as a share of a full turn. With 12 wedges, a middle at 100 degrees gives
        // 0.278 * 12 = 3.33, so wedge 3. The minimum below catches a share that rounds up to 1 and
        // would give wedge 12.
        const float turn = Repeat(std::atan2(middle.x, middle.z) * kRadToDeg, 360) / 360;
        const auto sector =
            std::min(static_cast<std::size_t>(turn * static_cast<float>(count)), static_cast<std::size_t>(count - 1));
        for (const std::uint32_t corner : corners) {
            // A corner gets a new number the first time its wedge meets it and is found again
            // after that. One that is used on both sides of a border is copied into both wedges,
            // and the copies hold no unused vertices.
            const auto [at, added] =
                renumbered[sector].try_emplace(corner, static_cast<std::uint32_t>(vertices[sector].size()));
            if (added) vertices[sector].push_back(all[corner]);
            indices[sector].push_back(at->second);
        }
    }
    std::vector<Shape> sectors(count);
    for (int i = 0; i < count; ++i) {
        if (!indices[i].empty()) sectors[i] = std::make_shared<Mesh>(std::move(vertices[i]), std::move(indices[i]));
    }
    return sectors;
}

SceneObject& AddScenery(SceneObject& parent, std::string name, scenery::Shape mesh) {
    SceneObject& child = parent.AddChild(std::move(name));
    auto& renderer = child.Add<MeshRenderer>(std::move(mesh));
    renderer.castsShadows = renderer.receivesShadows = false;
    renderer.sharedMaterial->rim = 0.15f;
    return child;
}

SceneObject& AddUnlit(SceneObject& parent, std::string name, scenery::Shape mesh) {
    SceneObject& child = AddScenery(parent, std::move(name), std::move(mesh));
    child.Get<MeshRenderer>()->sharedMaterial->unlit = true;
    return child;
}

SceneObject& At(SceneObject& object, Vec3 localPosition) {
    object.transform.SetLocalPosition(localPosition);
    return object;
}

// Starts from the present height, so place the object first. `seconds` is the way up alone; there
// and back takes twice as long.
void Bob(SceneObject& object, float height, float seconds) {
    const float top = object.transform.LocalPosition().y + height;
    Tweens::LocalMove(object.transform, Axis::Y, top, seconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Spin(SceneObject& object, Vec3 degreesPerSecond) {
    // The time of one full turn, after which the loop starts over without a jump: (0, 90, 0) turns
    // 360 degrees in 4 seconds. The speed must not be zero.
    const float turnSeconds = 360 / glm::length(degreesPerSecond);
    Tweens::LocalSpin(object.transform, degreesPerSecond * turnSeconds, turnSeconds).SetEase(Ease::Linear).SetLoops(-1);
}

// Swings from `-degrees` to `degrees` in `seconds`, then back. This replaces the object's own
// local rotation, so one that must also face some way needs a parent for that.
void Sway(SceneObject& object, Vec3 degrees, float seconds) {
    object.transform.SetLocalEuler(-degrees);
    Tweens::LocalRotate(object.transform, degrees, seconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Pulse(SceneObject& object, Vec3 scale, float seconds) {
    Tweens::Scale(object.transform, scale, seconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

namespace {

// Runs the gradient once, then calls itself when the time is up. The delayed call is tied to
// `run`, which it holds by reference.
void RunColorsAgain(SharedMaterialColor& run, float seconds) {
    run.DOColor(seconds);
    Tweens::DelayedCall(&run, seconds, [&run, seconds] { RunColorsAgain(run, seconds); });
}

}  // namespace

void ColorRun(SceneObject& object, Gradient colors, float seconds) {
    auto& run = object.Add<SharedMaterialColor>();
    run.gradient = std::move(colors);
    // Its material is its own only once it has been created, which a template's objects are when it is made.
    Tweens::DelayedCall(&run, 0, [&run, seconds] { RunColorsAgain(run, seconds); });
}

ParticleSystem& AddDrift(SceneObject& parent, std::string name, Vec3 position, Vec3 boxSize, Vec3 angles) {
    SceneObject& child = At(parent.AddChild(std::move(name)), position);
    child.transform.SetLocalEuler(angles);
    auto& drift = child.Add<ParticleSystem>();
    drift.loops = true;
    drift.shape = ParticleSystem::Shape::Box;
    drift.boxSize = boxSize;
    // Particles grow during the first fifth of their life and shrink during the last quarter, so
    // none appears or vanishes at full size.
    drift.sizeOverLife = {{0, 0}, {0.2f, 1}, {0.75f, 1}, {1, 0}};
    return drift;
}

}  // namespace kb
