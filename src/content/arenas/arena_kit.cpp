#include "content/arenas/arena_kit.h"

#include "content/weapons/weapons.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/layers.h"
#include "match/arena/environment_manager.h"
#include "match/arena/zones.h"

namespace kb {
namespace {

using scenery::Around;
using Outline = std::vector<Vec2>;

constexpr int kRimSides = 48;
constexpr float kFenceInset = 0.2f, kFenceSpacing = 1.15f;
// The first four are used in the smallest matches.
constexpr float kSpawnDegrees[] = {225, 45, 135, 315, 180, 0, 90, 270};
constexpr float kSpawnRadius = 4.3f;
constexpr Vec3 kItemPoints[] = {{0, 0, 0}, {-2.8f, 0, -1.6f}, {2.8f, 0, 1.6f}, {0, 0, -3.2f}, {0, 0, 3.2f}};

// Gives the scene its sky and daylight while this ground is the one that is played on.
class Atmosphere : public Component {
public:
    explicit Atmosphere(const ArenaDesign& design) : sky(design.sky), daylight(design.daylight) {}

    void WhenEnabled() override {
        if (!object.GetInParent<EnvironmentManager>()) return;
        if (Camera* camera = Camera::Main()) camera->sky = sky;
        if (Light* sun = Scene::Current().Find<Light>()) sun->daylight = daylight;
    }

private:
    Sky sky;
    Daylight daylight;
};

SceneObject& AddAt(SceneObject& parent, const char* name, Vec3 position, int layer = Layers::Default) {
    SceneObject& child = parent.AddChild(name);
    child.transform.SetLocalPosition(position);
    child.SetLayer(layer);
    return child;
}

// Clockwise from above.
Outline OutlineOf(const ArenaDesign& design) {
    Outline outline;
    for (int i = 0; i < kRimSides; ++i) {
        const Vec3 point = design.Rim(360.0f * static_cast<float>(i) / kRimSides);
        outline.emplace_back(point.x, point.z);
    }
    return outline;
}

// The part of a convex outline where dot(point, normal) <= limit.
Outline Cut(const Outline& outline, Vec2 normal, float limit) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float beyondA = glm::dot(a, normal) - limit, beyondB = glm::dot(b, normal) - limit;
        if (beyondA <= 0) kept.push_back(a);
        if ((beyondA <= 0) != (beyondB <= 0)) kept.push_back(Lerp(a, b, beyondA / (beyondA - beyondB)));
    }
    return kept;
}

Mesh Tiles(const ArenaDesign& design) {
    const Outline floor = OutlineOf(design);
    const float size = design.tileSize;
    const int reach = static_cast<int>(std::ceil(design.radius / size));
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int column = -reach; column < reach; ++column) {
        const float x = static_cast<float>(column) * size;
        const Outline strip = Cut(Cut(floor, {-1, 0}, -x), {1, 0}, x + size);
        for (int row = -reach; row < reach; ++row) {
            const float z = static_cast<float>(row) * size;
            const Outline tile = Cut(Cut(strip, {0, -1}, -z), {0, 1}, z + size);
            const auto first = static_cast<std::uint32_t>(vertices.size());
            const Pixel color = Pixel::From(design.tileColor(column, row));
            for (const Vec2& corner : tile) vertices.push_back({{corner.x, 0, corner.y}, kUp, {}, color});
            for (std::uint32_t i = 2; i < tile.size(); ++i)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

// Stretches a round body of radius 1 to the floor's outline.
Mesh FittedBody(const ArenaDesign& design) {
    const auto round = scenery::IslandBody(*design.island, kRimSides);
    auto vertices = round->Vertices();
    for (MeshVertex& vertex : vertices) {
        const float reach = glm::length(design.Rim(std::atan2(vertex.position.x, vertex.position.z) * kRadToDeg));
        vertex.position *= Vec3(reach, design.radius, reach);
    }
    return {std::move(vertices), round->Indices()};
}

void AddFloor(SceneObject& ground, const ArenaDesign& design) {
    MeshBuilder top;
    top.Add(Tiles(design));
    if (design.markings) design.markings(top, design);
    SceneObject& floor = AddAt(ground, "Floor", {}, Layers::Ground);
    auto& renderer = floor.Add<MeshRenderer>(top.Build());
    renderer.castsShadows = false;
    renderer.sharedMaterial->rim = renderer.sharedMaterial->gloss = 0;
    renderer.sharedMaterial->unlit = !design.island;
    if (design.island) AddScenery(ground, "Island", std::make_shared<Mesh>(FittedBody(design)));

    std::vector<Vec3> corners;
    for (const Vec2& point : OutlineOf(design)) {
        corners.emplace_back(point.x, 0, point.y);
        corners.emplace_back(point.x * 0.96f, -1.5f, point.y * 0.96f);
    }
    floor.Add<ConvexCollider>(std::move(corners));
}

// No higher than it looks, so that a big blow sends a fighter over it; and ridged, so that nobody comes to rest on top.
std::vector<Vec3> FenceHull(float length) {
    std::vector<Vec3> corners;
    for (const float z : {-length / 2, length / 2}) {
        corners.insert(corners.end(),
                       {{-0.15f, 0, z}, {-0.15f, 0.55f, z}, {0, 0.78f, z}, {0.15f, 0.55f, z}, {0.15f, 0, z}});
    }
    return corners;
}

void AddFence(SceneObject& ground, MeshBuilder& mesh, const ArenaDesign& design, Arc arc) {
    const int panels = std::max(RoundToInt((arc.to - arc.from) * kDegToRad * design.radius / kFenceSpacing), 1);
    const auto post = [&](int i) {
        return design.Rim(Lerp(arc.from, arc.to, static_cast<float>(i) / static_cast<float>(panels)), kFenceInset);
    };
    for (int i = 0; i <= panels; ++i) {
        mesh.Sides(6).Lathe({{0.115f, 0}, {0.115f, 0.74f}, {0, 0.88f}}).At(post(i)).Paint(design.fencePost);
        if (i == panels) break;
        const Vec3 from = post(i), to = post(i + 1);
        for (const float y : {0.28f, 0.58f})
            scenery::AddBeam(mesh, from + kUp * y, to + kUp * y, {0.07f, 0.14f}, design.fenceRail);
        SceneObject& panel = AddAt(ground, "Fence", (from + to) / 2.0f, Layers::Ground);
        panel.transform.SetLocalRotation(LookRotation(to - from));
        panel.Add<Fence>();
        panel.Add<ConvexCollider>(FenceHull(glm::distance(from, to))).SetFriction(0);
    }
}

void AddFixtures(SceneObject& ground, const ArenaDesign& design) {
    MeshBuilder mesh;
    for (const Arc arc : design.fences) AddFence(ground, mesh, design, arc);
    if (design.fixtures) design.fixtures(mesh, design);
    ground.AddChild("Fixtures").Add<MeshRenderer>(mesh.Build());
}

void AddSurroundings(SceneObject& ground, const ArenaDesign& design) {
    const auto add = [&](const char* name, const ArenaDesign::Dress& dress, float bobSeconds) -> SceneObject& {
        MeshBuilder mesh;
        dress(mesh, design);
        SceneObject& layer = AddScenery(ground, name, mesh.Build());
        Bob(layer, 0.3f, bobSeconds);
        return layer;
    };
    if (design.backdrop) add("Backdrop", design.backdrop, 4);
    if (design.clouds) add("Clouds", design.clouds, 5.5f).Get<MeshRenderer>()->sharedMaterial->unlit = true;
}

void AddZones(SceneObject& ground) {
    for (const float degrees : kSpawnDegrees) AddAt(ground, "Spawn", Around(degrees, kSpawnRadius)).Add<PlayerZone>();

    auto& weapons = ground.AddChild("WeaponZone").Add<WeaponZone>();
    weapons.width = weapons.height = 6;

    auto& items = ground.AddChild("ItemZone").Add<ItemZone>();
    for (const Vec3& point : kItemPoints) items.itemPoints.push_back(AddAt(items.object, "ItemPoint", point).transform);

    SceneObject& drop = AddAt(ground, "Drop", {0, -11, 0}, Layers::Zone);
    drop.Add<BoxCollider>(Vec3(120, 20, 120)).SetTrigger(true);
    drop.Add<TrapHole>();

    ground.Add<NavigatorBaker>().surfaces = {ground.Add<NavMeshSurface>()};
}

}  // namespace

Vec3 ArenaDesign::Rim(float degrees, float inset, float y) const {
    const Vec3 direction = glm::abs(Around(degrees, 1));
    const float stretch =
        std::pow(std::pow(direction.x, squareness) + std::pow(direction.z, squareness), -1 / squareness);
    return Around(degrees, radius * stretch - inset, y);
}

Template MakeArena(std::string name, std::function<ArenaDesign()> makeDesign) {
    return {
        std::move(name), [makeDesign](SceneObject& ground) {
            const ArenaDesign design = makeDesign();
            ground.Add<Atmosphere>(design);
            AddFloor(ground, design);
            AddFixtures(ground, design);
            AddSurroundings(ground, design);
            AddZones(ground);
            for (const Vec3& position : design.trees) AddBreakableTree(ground, position, design.tree);
            for (const Vec3& position : design.boxes) AddBreakableBox(ground, position, design.box);
            for (const auto& crate : design.weaponCrates) {
                WeaponCrateTemplate(crate.weaponId).Make(&ground.transform).transform.SetLocalPosition(crate.position);
            }
            if (design.extras) design.extras(ground);
        }};
}

SceneObject& AddScenery(SceneObject& parent, std::string name, scenery::Shape mesh) {
    SceneObject& child = parent.AddChild(std::move(name));
    auto& renderer = child.Add<MeshRenderer>(std::move(mesh));
    renderer.castsShadows = renderer.receivesShadows = false;
    renderer.sharedMaterial->rim = 0.15f;
    return child;
}

void Bob(SceneObject& object, float height, float seconds) {
    const float top = object.transform.LocalPosition().y + height;
    Tweens::LocalMove(object.transform, Axis::Y, top, seconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Spin(SceneObject& object, Vec3 degreesPerSecond) {
    const float turnSeconds = 360 / glm::length(degreesPerSecond);
    Tweens::LocalSpin(object.transform, degreesPerSecond * turnSeconds, turnSeconds).SetEase(Ease::Linear).SetLoops(-1);
}

}  // namespace kb
