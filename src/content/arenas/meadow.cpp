/*
 * MeadowDesign fills in an ArenaDesign with colours, fence angles, prop looks and the functions
 * that draw the still parts of the scene. It leaves radius and corners alone, so each call to Rim
 * here works from the defaults of ArenaDesign. Markings, Fixtures, Backdrop and Clouds add to a
 * MeshBuilder, whereas AddWindmill makes scene objects, since its parts have to move. Distant
 * things are blended towards kSky.middle, so a change of sky colour tints them as well.
 */
#include "content/arenas/arenas.h"

// A village green on fair day: mown grass, a sandy ring, bunting, and a windmill on the next island.
namespace kb {
namespace {

using namespace scenery;

constexpr Color kGrass = Color::Hex(0x86D14E), kMownGrass = Color::Hex(0x7AC746);
constexpr Color kDarkLeaf = Color::Hex(0x2E9A55), kLightLeaf = Color::Hex(0x8BDC55);
constexpr Color kSand = Color::Hex(0xF2DA9B), kDarkSand = Color::Hex(0xE4C27C);
constexpr Color kWood = Color::Hex(0xB0733F), kPlank = Color::Hex(0xE8B36B), kCream = Color::Hex(0xFFF4DE);
constexpr Color kRed = Color::Hex(0xF7574F), kYellow = Color::Hex(0xFFD03A), kBlue = Color::Hex(0x3AA7F7),
                kPink = Color::Hex(0xFF9BC8);
constexpr Color kStone = Color::Hex(0xC3C0D4);
constexpr Sky kSky{Color::Hex(0x4DB2F7), Color::Hex(0x8ED8FF), Color::Hex(0xD6F3FF)};
constexpr IslandColors kIsland{Color::Hex(0x72C043), Color::Hex(0xC48A52), Color::Hex(0xB9A0A0), Color::Hex(0x6F6FA8)};
constexpr Vec3 kMillIsland{2.3f, -2.3f, 25};

void Markings(MeshBuilder& mesh, const ArenaDesign& arena) {
    // The cream ring and the sand disc meet at radius 2.3 and do not overlap, which lets them
    // share a height. The markings on top of the sand are raised to stay clear of it.
    mesh.Sides(40).Disc(2.5f, 2.3f).At(0, 0.01f, 0).Paint(kCream);
    mesh.Disc(2.3f).At(0, 0.01f, 0).Paint(kSand);
    mesh.Disc(1.62f, 1.52f).At(0, 0.02f, 0).Paint(kDarkSand);
    mesh.Extrude(Outlines::Star(5, 1.25f, 0.56f), 0.01f).At(0, 0.015f, 0).Paint(kDarkSand);

    const Shape tuft = Tuft(kMownGrass, Color::Hex(0xB6EC6A));
    const Shape flowers[] = {Flower(kWhite, kYellow), Flower(kYellow, kRed), Flower(kPink, kWhite)};
    for (int i = 0; i < 21; ++i) {
        const auto n = static_cast<float>(i);
        // The product of two fractions is smaller than either, as 0.5 * 0.5 = 0.25, so most tufts
        // stay near the rim and few stray inward. Different second arguments to Noise keep the
        // turn and the distance from moving together.
        mesh.Add(*tuft)
            .Turned(0, 80 * Noise(n, 1) - 40, 0)
            .At(arena.Rim(n * 137.5f, 0.3f + 2.2f * Noise(n, 2) * Noise(n, 3)));
        mesh.Add(*flowers[i % 3])
            .Turned(0, n * 50, 0)
            .At(arena.Rim(n * 137.5f + 70, 0.5f + 2.8f * Noise(n, 4) * Noise(n, 5)));
    }
    // Turf that hangs over the side that the camera sees.
    for (float degrees = 84; degrees < 280; degrees += 7) {
        // Each flap is a flat disc squashed along z and then tipped upright, so the squash becomes
        // its height. The inset of -0.05 puts it just outside the edge, where the side of the
        // ground cannot cover it.
        const float size = 0.36f + 0.2f * Noise(degrees);
        mesh.Sides(10)
            .Disc(size)
            .Scaled(1, 1, 0.62f)
            .Turned(90, degrees, 0)
            .At(arena.Rim(degrees, -0.05f, -0.45f))
            .Paint(Color::Hex(0x6DAE52));
    }
}

void Fixtures(MeshBuilder& mesh, const ArenaDesign& arena) {
    const float poles[] = {-24, 0, 24};
    for (const float degrees : poles) {
        mesh.Sides(6).Cylinder(0.06f, 2.3f).At(arena.Rim(degrees, 0.05f, 1.15f)).Paint(kCream);
        mesh.Sides(7).Sphere(0.13f).At(arena.Rim(degrees, 0.05f, 2.35f)).Paint(kYellow);
        // Strings run from a pole to the next one 24 degrees on, so the last pole starts none.
        // Poles at another spacing would leave the bunting hanging from empty air.
        if (degrees < 24)
            AddBunting(mesh, arena.Rim(degrees, 0.05f, 2.2f), arena.Rim(degrees + 24, 0.05f, 2.2f),
                       {kRed, kYellow, kBlue, kWhite});
    }
    const Shape bush = Bush(kDarkLeaf, kLightLeaf), mushroom = Mushroom(kRed);
    for (const float degrees : {-11.0f, 12.0f, 62.0f, 300.0f}) {
        mesh.Add(*bush).Turned(0, degrees, 0).At(arena.Rim(degrees, 0.3f));
    }
    for (const float degrees : {-44.0f, 45.0f, 49.0f}) {
        mesh.Add(*mushroom).Scaled(0.8f + 0.6f * Noise(degrees)).At(arena.Rim(degrees, 0.55f));
    }
    for (const float degrees : {55.0f, 308.0f}) {
        mesh.Add(*Boulder(kStone, degrees)).Scaled(0.55f).At(arena.Rim(degrees, 0.5f));
    }
}

void Backdrop(MeshBuilder& mesh, const ArenaDesign&) {
    const Shape pine = Pine(kWood, kDarkLeaf, kLightLeaf);
    // The islet is assembled in its own builder so that the haze and the size apply to ground and
    // trees together. position.x also seeds the ground's shape, so moving an islet can change its
    // outline.
    const auto woodedIslet = [&](Vec3 position, float size, float haze) {
        MeshBuilder islet;
        islet.Add(*Islet(kIsland, position.x));
        islet.Add(*pine).Scaled(0.85f).At(-0.3f, 0, 0.2f).Add(*pine).Scaled(0.6f).At(0.42f, 0, -0.1f);
        mesh.Add(*Hazed(*islet.Build(), kSky.middle, haze)).Scaled(size).At(position);
    };
    woodedIslet(SeenAt({3.2f, 10.5f}, 7), 1.6f, 0.2f);
    woodedIslet(SeenAt({-10.5f, -2}, 6), 1.6f, 0.2f);
    woodedIslet(SeenAt({10.8f, 0}, 8), 1.8f, 0.25f);
    woodedIslet(SeenAt({4.5f, -12}, 14), 1.4f, 0.35f);
    mesh.Add(*Hazed(*Balloon(kRed, kCream), kSky.middle, 0.15f)).Scaled(0.9f).At(-2.4f, -2.6f, 34);
    mesh.Add(*Hazed(*Balloon(kYellow, kBlue), kSky.middle, 0.15f)).Scaled(0.8f).At(SeenAt({-5.6f, -11.5f}, 6));
}

void Clouds(MeshBuilder& mesh, const ArenaDesign&) {
    const Vec4 clouds[] = {{SeenAt({-3.5f, 10.5f}, 13), 1.3f},
                           {SeenAt({9, 7}, 12), 1.4f},
                           {SeenAt({-8.5f, -5}, 15), 1.6f},
                           {SeenAt({8.5f, -7}, 17), 1.7f},
                           {SeenAt({-1.5f, -14}, 20), 1.9f},
                           {6, 0.2f, 44, 1.7f},
                           {-8, -5.5f, 50, 2.1f}};
    for (const Vec4& cloud : clouds)
        mesh.Add(*Cloud(kWhite, Color::Hex(0xC4E4FC), cloud.x)).Scaled(cloud.w).At(Vec3(cloud));
}

void AddWindmill(SceneObject& ground) {
    MeshBuilder mill, sails;
    mill.Add(*Islet(kIsland, 3)).Scaled(1.9f);
    mill.Sides(10).Cone(0.72f, 1.9f, 0.5f).At(0, 0.95f, 0).Paint(kCream);
    mill.Cone(0.7f, 0.8f).At(0, 2.3f, 0).Paint(kRed);
    mill.Box({0.32f, 0.55f, 0.1f}).At(0, 0.28f, -0.67f).Paint(kWood);
    mill.Add(*Bush(kDarkLeaf, kLightLeaf)).At(1.1f, 0, -0.5f);
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The spar is first lifted by half its length, so that it runs from the hub at the origin
        // out to 1.4, and only then turned. Turning it before the lift would leave the four arms
        // off the hub.
        sails.Box({0.08f, 1.4f, 0.06f}).At(0, 0.7f, 0).Turned(0, 0, degrees).Paint(kWood);
        sails.Box({0.38f, 1.05f, 0.03f}).At(0.2f, 0.85f, 0).Turned(0, 0, degrees).Paint(kWhite);
    }
    SceneObject& island = AddScenery(ground, "Windmill", Hazed(*mill.Build(), kSky.middle, 0.15f));
    island.transform.SetLocalPosition(kMillIsland);
    Bob(island, 0.25f, 3.3f);
    // A child of the island, so it rises and falls with it, but an object of its own, so it can
    // spin while the mill stands still.
    SceneObject& wheel = AddScenery(island, "Sails", sails.Build());
    // In front of the door, whose face is at -0.72: the sails are 0.06 thick and sweep past with
    // 0.03 to spare.
    wheel.transform.SetLocalPosition({0, 1.75f, -0.78f});
    Spin(wheel, {0, 0, 40});
}

}  // namespace

ArenaDesign MeadowDesign() {
    ArenaDesign arena;
    arena.sky = kSky;
    arena.island = kIsland;
    // Chessboard of two greens. A negative odd sum gives -1, which still counts as true, so the
    // pattern holds across zero.
    arena.tileColor = [](int column, int row) { return (column + row) % 2 ? kGrass : kMownGrass; };
    arena.fences = {{-66, 66}, {114, 160}, {200, 246}};
    arena.fence = FenceLook::Rails(kWood, kPlank);
    const TreeLook appleTree = TreeLook::Leafy(kWood, kDarkLeaf, kLightLeaf, kRed);
    arena.trees = {{arena.Rim(-35, 0.55f), appleTree}, {arena.Rim(36, 0.55f), appleTree}};
    arena.boxes = {arena.Rim(-20, 1.3f), arena.Rim(116, 1.2f), arena.Rim(246, 1.2f)};
    arena.box = BoxLook::Crate(kPlank, kWood);
    arena.weaponCrates = {{arena.Rim(20, 1.5f), "pan"}};
    arena.markings = Markings;
    arena.fixtures = Fixtures;
    arena.backdrop = Backdrop;
    arena.clouds = Clouds;
    arena.flight = Skein(Bird(kBlue, kInk, kYellow), 5, arena);
    arena.extras = AddWindmill;
    return arena;
}

}  // namespace kb
