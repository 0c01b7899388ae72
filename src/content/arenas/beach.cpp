/*
 * Builds the beach out of small shape functions and hands them over in one ArenaDesign. What
 * stands still goes into a few large meshes through Markings, Body, Fixtures, Backdrop and Clouds,
 * while Extras adds what moves as objects of their own under the ground. The sea's level ties the
 * parts together: the stack, rocks, cays, boats, surf and dolphins are placed by it or reach below
 * it. Body and Fixtures also share two spots, as Body raises a bank behind the floor for the
 * castle and the camp that Fixtures puts there.
 */
#include "content/arenas/arenas.h"
#include "engine/tween/tween.h"

// An oval of sand on a sea stack: palms, a sandcastle, boats that sail round it, and a lighthouse.
namespace kb {
namespace {

using namespace scenery;

constexpr Color kSand = Color::Hex(0xFBE5AE), kRipple = Color::Hex(0xF4D698), kWetSand = Color::Hex(0xEDC582);
constexpr Color kCliff = Color::Hex(0xF0B77C), kDarkCliff = Color::Hex(0xD99468), kRock = Color::Hex(0xA79BB5);
constexpr Color kCoral = Color::Hex(0xFF6B5E), kTeal = Color::Hex(0x1FC4C0), kYellow = Color::Hex(0xFFD23F);
constexpr Color kShell = Color::Hex(0xFFC9B0), kPaleShell = Color::Hex(0xFFE3D0), kFoam = Color::Hex(0xF2FFFD);
constexpr Color kWood = Color::Hex(0xB57A48), kPaleWood = Color::Hex(0xD9A066);
constexpr Color kFrond = Color::Hex(0x1FA95C), kPaleFrond = Color::Hex(0x7BDD55);
constexpr Expanse kSea{-3.8f, Color::Hex(0x6FF0DC), Color::Hex(0x1FBDE6), Color::Hex(0x2A9BEA), {0.03f, 0.012f}};
constexpr Vec3 kCastle{-1.9f, 0, 7}, kCamp{2, 0, 6.9f}, kLighthouse{0.1f, kSea.level, 23.5f};

// Fans out along +z from its hinge, 1 long.
Shape Scallop(Color rib, Color otherRib) {
    MeshBuilder shell;
    shell.Add(*Decal({{-0.3f, -0.1f}, {0.3f, -0.1f}, {0.24f, 0.2f}, {-0.24f, 0.2f}}, rib));
    const Outline petal{{0, 0},     {-0.165f, 0.85f}, {-0.14f, 0.94f}, {-0.06f, 1},
                        {0.06f, 1}, {0.14f, 0.94f},   {0.165f, 0.85f}};
    // Seven petals from -66 to 66 degrees, the outer ones shorter: 1 - 0.02 * 9 = 0.82 of the
    // middle one. An odd i gives 1 or -1 as its remainder, both true, so the colours alternate
    // evenly across zero. The lift of 0.002 keeps the petals off the hinge plate.
    for (int i = -3; i <= 3; ++i) {
        const auto n = static_cast<float>(i);
        shell.Add(*Decal(petal, i % 2 ? rib : otherRib))
            .Scaled(1 - 0.02f * n * n)
            .Turned(0, 22 * n, 0)
            .At(0, 0.002f, 0);
    }
    return shell.Build();
}

Shape Starfish(Color color) {
    return MeshBuilder().Extrude(Outlines::Star(5, 0.27f, 0.11f), 0.06f).At(0, 0.03f, 0).Paint(color).Build();
}

// Stripes 0.24 deep laid edge to edge about the origin, 1.68 in all, with the towel's colour at
// both ends.
Shape Towel(Color color) {
    MeshBuilder towel;
    for (int i = 0; i < 7; ++i)
        towel.Plane({0.9f, 0.24f}).At(0, 0.016f, 0.24f * static_cast<float>(i - 3)).Paint(i % 2 ? kFoam : color);
    return towel.Build();
}

// The design sets no tile colours, so the two bands here have to cover the floor from edge to
// middle. What lies on it is stacked by height, a few thousandths apart, so that overlapping
// layers do not flicker.
void Markings(MeshBuilder& mesh, const ArenaDesign& arena) {
    // Dividing by the stretch turns the oval back into a circle, so that one radius, 0.95 * 6.4 =
    // 6.08, parts wet sand from dry all the way round.
    mesh.Add(*arena.Band({{1, 0}, {0.9f, 0}})).Paint([&](Vec3 p, Vec3) {
        return glm::length(Vec2(p.x, p.z) / arena.stretch) > 0.95f * arena.radius ? kWetSand : kSand;
    });
    mesh.Add(*arena.Band({{0.9f, 0}, {0, 0}})).Paint(kSand);
    for (float row = -5; row <= 5; ++row) {
        // Shortens the ripples towards the front and back to stay inside the oval: 6.3 each way in
        // the middle row, about 2.57 in the outermost. The divisor must stay above the largest row
        // squared, 25, or the root has no real value.
        const float half = 6.3f * std::sqrt(1 - row * row / 30);
        const auto ripple = [=](float t) {
            const float x = Lerp(-half, half, t);
            return Vec3(x, 0.004f, row * 0.98f + 0.15f * std::sin(x * 2.1f + row * 1.3f));
        };
        mesh.Add(*Stroke(Trace(static_cast<int>(half * 5), ripple), 0.3f, kRipple));
    }
    // The same scallop twice, a larger plain one beneath, so that a foam rim shows round the
    // coloured one. Its hinge sits 0.08 further forward to leave a rim there too: at the far end
    // the two reach z 1.92 and 1.78.
    mesh.Add(*Scallop(kFoam, kFoam)).Scaled(3.3f, 1, 3.3f).At(0, 0.008f, -1.38f);
    mesh.Add(*Scallop(kShell, kPaleShell)).Scaled(3.05f, 1, 3.08f).At(0, 0.014f, -1.3f);

    mesh.Add(*Towel(kTeal)).Turned(0, -25, 0).At(arena.Rim(283, 1.2f));
    mesh.Add(*Towel(kCoral)).Turned(0, 20, 0).At(arena.Rim(72, 1.2f));
    // The angle also feeds the colour, the turn and the inset, so this list alone lays out the
    // starfish, each with a shell 24 degrees further round.
    for (const float degrees : {-52.0f, -8.0f, 103.0f, 142.0f, 208.0f, 262.0f}) {
        mesh.Add(*Starfish(Noise(degrees) < 0.5f ? kCoral : Color::Hex(0xFF9F43)));
        mesh.Turned(0, degrees, 0).At(arena.Rim(degrees, 0.9f + Noise(degrees, 1)));
        mesh.Add(*Scallop(kShell, kWhite))
            .Scaled(0.26f)
            .Turned(-14, degrees * 3, 0)
            .At(arena.Rim(degrees + 24, 0.8f, 0.03f));
    }
}

// From the top down: a lip that meets the floor's edge at y 0, then the stack, whose top is tucked
// in behind the lip and whose foot goes down to -4, below the sea at -3.8.
void Body(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*arena.Band({{0.98f, -0.6f}, {1.035f, -0.4f}, {1.03f, -0.14f}, {1, 0}})).Paint(kCliff, kWetSand);
    const auto stack =
        MeshBuilder()
            .Add(*arena.Band({{0.84f, -4}, {0.78f, -3}, {0.83f, -2.1f}, {0.93f, -1.3f}, {0.97f, -0.4f}}, 22))
            .Warped(Roughen({0.18f, 0.12f, 0.18f}, 1))
            .Faceted()
            .Build();
    // The dark layers begin and end at heights of the stack's own profile, -3, -2.1 and -1.3, so
    // the colour changes where the slope does. The stack is built first because the pattern goes
    // over a finished mesh.
    mesh.Add(*Patterned(*stack, [](Vec3 p) { return p.y < -3 || (p.y > -2.1f && p.y < -1.3f) ? kDarkCliff : kCliff; }));
    // At sea level the stack has narrowed to about 0.83 of the floor, so an inset of 0.9 brings
    // the rocks in to its foot.
    for (const float degrees : {92.0f, 131.0f, 142.0f, 188.0f, 228.0f, 262.0f})
        mesh.Add(*Boulder(kRock, degrees)).Scaled(1 + 0.8f * Noise(degrees)).At(arena.Rim(degrees, 0.9f, kSea.level));
    // Both banks are centred behind the floor's far edge and overlap it. Their tops stay between
    // 0.02 and 0.06 below y 0, so that the floor covers them where they meet. A pillar carries
    // each down into the sea.
    for (const Vec3& bank : {kCastle, kCamp}) {
        mesh.Sides(14)
            .Lathe({{1.3f, -0.6f}, {1.62f, -0.3f}, {1.5f, -0.06f}, {0, -0.02f}})
            .At(bank)
            .Paint(kCliff, kSand);
        mesh.Sides(7).Lathe({{1.6f, -4}, {1.2f, -2}, {1.4f, -0.5f}}).Faceted().At(bank).Paint(kDarkCliff, kCliff);
    }
}

Shape Sandcastle() {
    MeshBuilder castle;
    // The wall narrows upwards, then steps out into a parapet 0.14 high. The five battlements are
    // centred 0.2 above the wall and reach down into the parapet, so no gap shows under them. The
    // window goes on the -z side, which faces the camera, a little clear of the narrowing wall.
    const auto tower = [&](Vec3 at, float radius, float height) {
        castle.Sides(8).Lathe({{radius * 1.15f, 0},
                               {radius * 0.9f, height},
                               {radius * 1.15f, height},
                               {radius * 1.15f, height + 0.14f},
                               {0, height + 0.14f}});
        castle.At(at).Paint(kCliff, kSand);
        for (float degrees = 0; degrees < 360; degrees += 72)
            castle.Box(Vec3(radius * 0.55f))
                .Turned(0, degrees, 0)
                .At(at + Around(degrees, radius * 0.85f, height + 0.2f))
                .Paint(kSand);
        castle.Quad({0.13f, 0.24f}).At(at + Vec3(0, height - 0.25f, -radius)).Paint(kWood);
    };
    tower({-0.75f, 0, -0.1f}, 0.3f, 1);
    tower({0.75f, 0, -0.1f}, 0.3f, 1);
    tower({0, 0, 0.25f}, 0.42f, 1.55f);
    castle.Box({1.4f, 0.8f, 0.4f}).At(0, 0.4f, -0.1f).Paint(kCliff, kWetSand);
    // The pole runs from 1.6 to 2.4, and so starts inside the middle tower, which ends at 1.55 +
    // 0.14 = 1.69.
    castle.Box({0.04f, 0.8f, 0.04f}).At(0, 2, 0.25f).Paint(kWood);
    castle.Extrude({{0, -0.15f}, {0, 0.15f}, {0.5f, 0}}, 0.02f).Turned(90, 0, 0).At(0, 2.24f, 0.25f).Paint(kCoral);
    return castle.Build();
}

// Stands on its tail, which reaches 0.3 below the origin to be planted in the sand. The stripe is
// a second ellipsoid inside the first: narrower but thicker, 0.08 against 0.06, so it breaks
// through on both faces.
Shape Surfboard(Color color) {
    MeshBuilder board;
    board.Sides(10).Sphere(1).Scaled(0.3f, 1.05f, 0.06f).At(0, 0.75f, 0).Paint(color);
    return board.Sides(6).Sphere(1).Scaled(0.07f, 1, 0.08f).At(0, 0.75f, 0).Paint(kWhite).Build();
}

void Fixtures(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*Sandcastle()).Turned(0, -12, 0).At(kCastle);
    MeshBuilder parasol;
    // The profile starts under the canopy and comes back over the top, so the parasol has an
    // inside as well as an outside.
    parasol.Add(*Gored({{0, 1.85f}, {1.25f, 1.75f}, {1.2f, 1.92f}, {0.7f, 2.25f}, {0, 2.4f}}, 10, {kCoral, kWhite}));
    parasol.Sides(5).Cylinder(0.045f, 2.55f).At(0, 1.27f, 0).Paint(kWhite);
    mesh.Add(*parasol.Build()).Turned(-6, 0, 10).At(kCamp + Vec3(0.2f, 0, 0.2f));
    mesh.Add(*Gored({{0, -0.36f}, {0.21f, -0.29f}, {0.34f, -0.11f}, {0.34f, 0.11f}, {0.21f, 0.29f}, {0, 0.36f}}, 6,
                    {kCoral, kWhite, kYellow, kWhite, kTeal, kWhite}, 2));
    mesh.Turned(-50, 20, 0).At(kCamp + Vec3(-0.85f, 0.34f, 0.1f));
    mesh.Add(*Surfboard(kYellow)).Turned(8, 25, -8).At(arena.Rim(52, -0.05f));
    mesh.Add(*Surfboard(kTeal)).Turned(8, 30, -16).At(arena.Rim(58, -0.05f));
    // The profile ends on the point it began with, which closes the ring's cross-section.
    const Shape lifebelt =
        Gored({{0.2f, -0.07f}, {0.33f, -0.07f}, {0.37f, 0}, {0.33f, 0.07f}, {0.2f, 0.07f}, {0.17f, 0}, {0.2f, -0.07f}},
              8, {kCoral, kWhite});
    // Both angles must lie within a fence for the belts to have something to hang on. The tilt of
    // 82 degrees stands them almost upright.
    for (const float degrees : {-58.0f, 140.0f})
        mesh.Add(*lifebelt).Turned(82, degrees, 0).At(arena.Rim(degrees, degrees > 90 ? 0 : 0.4f, 0.48f));
}

FenceLook Ropes() {
    MeshBuilder post;
    post.Sides(6).Lathe({{0.14f, 0}, {0.13f, 0.82f}, {0, 0.85f}}).Paint(kWood, kPaleWood);
    post.Lathe({{0.15f, 0.58f}, {0.15f, 0.72f}}).Paint(kFoam);
    // A parabola from 0.65 at the posts to 0.65 - 0.9 * 0.25 = 0.425 halfway. The ends meet the
    // middle of the foam band round the post, from 0.58 to 0.72. The rope is one unit long in z
    // and centred, like the chocolate panel of the candy arena.
    const auto sag = [](float t) { return Vec3(0, 0.65f - 0.9f * t * (1 - t), t - 0.5f); };
    return {post.Build(), Tube(Trace(6, sag), 0.055f, 0.055f, 4, {kTeal, kWhite})};
}

TreeLook Palm(float lean) {
    // Leaves the stump upright, as t * t is flat at 0, and bends more the higher it gets. It ends
    // at (lean, 2.8, 0), where the fronds and coconuts are hung; starting at 0.35, it is just
    // inside the stump's top at 0.36.
    const auto spine = [=](float t) { return Vec3(lean * t * t, 0.35f + 2.45f * t, 0); };
    MeshBuilder stump, crown;
    stump.Sides(7).Lathe({{0.34f, 0}, {0.23f, 0.36f}, {0, 0.36f}}).Paint(kWood, kPaleWood);
    for (float i = 0; i < 7; ++i) {
        crown.Sides(4)
            .Lathe({{0, 0}, {0.24f, 0.4f}, {0.3f, 0.85f}, {0.2f, 1.25f}, {0, 1.6f}})
            .Scaled(1, 1, 0.25f)
            .Paint(kFrond, kPaleFrond);
        // Lays the upright leaf out along +z and arches it: it climbs to about 0.23 at 0.625 of
        // its length of 1.6, then droops to -0.34 at the tip. What was its thickness in z now
        // points up and down. This must come before the turn that spreads the fronds, as it works
        // in the leaf's own space.
        crown.Warped([](Vec3 p) { return Vec3(p.x, p.y * (0.75f - 0.6f * p.y) - p.z, p.y * 0.92f); });
        crown.Turned(-14 * Repeat(i, 2), i * 360 / 7, 0).At(spine(1));
    }
    for (const float degrees : {130.0f, 230.0f})
        crown.Sides(6).Sphere(0.17f).At(spine(1) + Around(degrees, 0.22f, -0.18f)).Paint(Color::Hex(0x7D4B2E));
    return {stump.Build(), Tube(Trace(8, spine), 0.22f, 0.13f, 7, {kWood, kPaleWood}), crown.Build()};
}

BoxLook TreasureChest() {
    constexpr Color kOak = Color::Hex(0xA85A38);
    MeshBuilder chest;
    // One cross-section of the chest, a box with a lying cylinder for its lid, used for the oak
    // and again for the bands. `grow` makes the bands stand out by 0.025. The lid is 0.01 shorter
    // than the box, so that their end faces do not share a plane.
    const auto slice = [&](float width, float grow, float x, Color color) {
        chest.Box({width, 0.48f, 0.7f + 2 * grow}).At(x, -0.16f, 0).Paint(color);
        chest.Sides(10).Cylinder(0.35f + grow, width - 0.01f).Turned(0, 0, 90).At(x, 0.08f, 0).Paint(color);
    };
    slice(0.84f, 0, 0, kOak);
    for (const float x : {-0.3f, 0.3f}) slice(0.12f, 0.025f, x, kYellow);
    chest.Box({0.87f, 0.06f, 0.73f}).At(0, 0.06f, 0).Paint(kYellow);
    // The lock and its keyhole run right through the chest, each a little deeper than what is
    // behind it, and so show at the front and the back.
    chest.Box({0.18f, 0.22f, 0.79f}).At(0, 0.02f, 0).Paint(kYellow);
    chest.Box({0.05f, 0.09f, 0.8f}).Paint(kInk);
    return {chest.Build(), kOak};
}

void Backdrop(MeshBuilder& mesh, const ArenaDesign&) {
    const TreeLook palm = Palm(0.6f);
    const auto cay = [&](Vec3 at, float size) {
        // The shallows lie 0.02 above the sea so as not to flicker against it.
        mesh.Sides(12).Disc(1.9f * size).At(at + kUp * 0.02f).Paint(kSea.shore);
        mesh.Lathe({{1.4f, 0}, {0.9f, 0.3f}, {0, 0.42f}}).Scaled(size).At(at).Paint(kWetSand, kSand);
    };
    for (const Vec3& at : {Vec3(-12.5f, kSea.level, 20), Vec3(14, kSea.level, 25)}) {
        cay(at, 1.2f);
        // The stump is left out: the trunk starts 0.35 * 0.8 = 0.28 up, inside the cay, whose top
        // is at 0.42 * 1.2 = 0.5. Trunk and crown are separate pieces, so each needs the same
        // scale and place to stay joined.
        mesh.Add(*palm.middle).Scaled(0.8f).At(at).Add(*palm.top).Scaled(0.8f).At(at);
    }
    cay(kLighthouse, 1.2f);
    MeshBuilder lighthouse;
    lighthouse.Add(*Tube(Trace(6, [](float t) { return kUp * (0.4f + 2 * t); }), 0.58f, 0.4f, 10, {kCoral, kWhite}));
    lighthouse.Sides(10).Cylinder(0.6f, 0.1f).At(0, 2.4f, 0).Paint(kWhite);
    lighthouse.Cylinder(0.32f, 0.44f).At(0, 2.65f, 0).Paint(kYellow).Cone(0.5f, 0.4f).At(0, 3.05f, 0).Paint(kCoral);
    mesh.Add(*lighthouse.Build()).At(kLighthouse);
}

void Clouds(MeshBuilder& mesh, const ArenaDesign&) {
    // The first three numbers are the place and the fourth is the size.
    for (const Vec4& cloud : {Vec4(-7, -2.6f, 54, 2), Vec4(8, -0.6f, 54, 1.5f), Vec4(-24, -1, 54, 1.8f)})
        mesh.Add(*Cloud(kWhite, Color::Hex(0xCDEFFF), cloud.x)).Scaled(cloud.w).At(Vec3(cloud));
}

Shape Surf() {
    MeshBuilder surf;
    // Twelve lobes of six edges each, swinging the foam's radius between about 5.8 and 6.1,
    // outside the stack at the waterline. The lobes are made on the circle and then stretched to
    // nearly the island's oval.
    surf.Sides(72).Disc(5.95f, 4).Warped([](Vec3 p) { return p * (1 + 0.025f * std::sin(12 * std::atan2(p.x, p.z))); });
    surf.Scaled(1.1f, 1, 0.95f).Paint(kFoam);
    const Shape wave = Stroke(Trace(7, [](float t) { return Vec3(1.5f * t, 0, 0.11f * std::sin(t * 3 * kPi)); }), 0.13f,
                              Color::Hex(0xB9F6FA));
    for (float degrees = 0; degrees < 360; degrees += 30) {
        // Each crest spans 20 of its 30 degrees, which leaves gaps of 10, and bulges outwards by
        // 0.16 in the middle.
        const auto crest = [=](float t) { return Around(degrees + 20 * t, 6.45f + 0.16f * std::sin(t * kPi)); };
        surf.Add(*Stroke(Trace(6, crest), 0.14f, kFoam)).Scaled(1.1f, 1, 0.95f);
    }
    // Turning by 137.5 degrees a step keeps the waves from lining up in spokes, and the square
    // root spreads them evenly over the area, from 8.2 out to about 24. Taking off 0.75 centres
    // each wave, 1.5 long, on its spot.
    for (float i = 0; i < 80; ++i) surf.Add(*wave).At(Around(i * 137.5f, std::sqrt(68 + i * 6.5f)) - Vec3(0.75f, 0, 0));
    return surf.Build();
}

Shape Regatta() {
    MeshBuilder fleet;
    // A boat points along +x with its wake behind it. Turned by the same angle it is placed at, it
    // lies along the circle, facing the way the positive spin in Extras carries it.
    for (const auto& [degrees, color] : {std::pair(168.0f, kCoral), {290.0f, kYellow}, {40.0f, kTeal}}) {
        MeshBuilder boat;
        boat.Add(*Decal({{1, 0}, {0.5f, 0.42f}, {-0.5f, 0.5f}, {-2, 0.1f}, {-0.5f, -0.5f}, {0.5f, -0.42f}}, kFoam))
            .At(0, 0.06f, 0);
        boat.Sides(8).Lathe({{0.25f, 0}, {0.42f, 0.36f}}).Scaled(2.2f, 1, 1).Paint(color);
        boat.Disc(0.42f).Scaled(2.2f, 1, 1).At(0, 0.35f, 0).Paint(kPaleWood);
        boat.Box({0.06f, 1.8f, 0.06f}).At(0.1f, 1.2f, 0).Paint(kWood);
        boat.Extrude({{0, 0}, {-0.9f, 0}, {0, 1.5f}}, 0.03f).Turned(-90, 15, 0).At(0.05f, 0.55f, 0).Paint(kWhite);
        boat.Extrude({{0, 0}, {0.7f, 0}, {0, 1.25f}}, 0.03f).Turned(-90, -10, 0).At(0.17f, 0.55f, 0).Paint(color);
        fleet.Add(*boat.Build()).Turned(0, degrees, 0).At(Around(degrees, 9.3f));
    }
    return fleet.Build();
}

Shape Gulls() {
    MeshBuilder gulls;
    for (const float degrees : {0.0f, 110.0f, 230.0f})
        gulls.Add(*Bird(kWhite, kRock, kYellow))
            .Scaled(1.3f)
            .Turned(-20, degrees, 0)
            .At(Around(degrees, 3, Noise(degrees)));
    return gulls.Build();
}

Shape Crab() {
    MeshBuilder crab;
    // One side is modelled and then mirrored. The eyes look along -z while Extras moves the crab
    // along x, so it walks sideways.
    crab.Using(kCoral).Sides(8).Sphere(0.24f).Scaled(1.2f, 0.65f, 1).At(0, 0.2f, 0);
    crab.Sides(5).Limb({0.25f, 0.2f, -0.08f}, {0.42f, 0.4f, -0.12f}, 0.03f, 0.1f).Mirrored();
    for (const float z : {-0.1f, 0.02f, 0.14f})
        crab.Add(*Tube({{0.2f, 0.15f, z}, {0.38f, 0.16f, z}, {0.44f, 0, z}}, 0.035f, 0.02f, 3, {kCoral})).Mirrored();
    AddEyes(crab, {0, 0.4f, -0.1f}, 0.18f, 0.075f);
    return crab.Build();
}

// Arched over its origin, heading along +x.
Shape Dolphin() {
    constexpr Color kBack = Color::Hex(0x5E86D8);
    MeshBuilder dolphin;
    dolphin.Sides(7)
        .Lathe({{0, -0.8f},
                {0.07f, -0.75f},
                {0.2f, -0.25f},
                {0.26f, 0.2f},
                {0.2f, 0.52f},
                {0.07f, 0.66f},
                {0.06f, 0.85f},
                {0, 0.88f}})
        .Turned(0, 0, -90);
    // Painted once the body lies flat, so that normal.y tells back from belly: it is pure foam at
    // -0.8 and has the full back colour from 0.2.
    dolphin.Paint([=](Vec3, Vec3 normal) { return Lerp(kFoam, kBack, normal.y + 0.8f); });
    dolphin.Using(kBack).Extrude({{0.15f, 0}, {-0.25f, 0.3f}, {-0.2f, 0}}, 0.05f).Turned(-90, 0, 0).At(0, 0.2f, 0);
    dolphin.Extrude({{-0.65f, 0}, {-1, 0.32f}, {-0.88f, 0}, {-1, -0.32f}}, 0.05f);
    dolphin.Sides(4).Sphere(0.045f).At(0.48f, 0.1f, -0.18f).Paint(kInk);
    // Built first, so that the bend takes in the fins and the eye along with the body. The arch
    // lifts the middle 1.6 over the origin; with that origin 0.7 under the sea, as in Extras, the
    // leap peaks with the body's axis 0.9 above the water.
    return MeshBuilder()
        .Add(*dolphin.Build())
        .Warped([](Vec3 p) { return Vec3(p.x, p.y + 1.6f - 0.3f * p.x * p.x, p.z); })
        .Build();
}

void Extras(SceneObject& ground) {
    // Made on the first call and shared by the grounds that come after.
    static const Shape dolphin = Dolphin(), surf = Surf(), regatta = Regatta(), gulls = Gulls(), crab = Crab();
    Pulse(At(AddUnlit(ground, "Surf", surf), {0, kSea.level + 0.04f, 0}), {1.06f, 1, 1.06f}, 2.2f);
    Spin(At(AddScenery(ground, "Boats", regatta), {0, kSea.level, 0}), {0, 4, 0});
    Spin(At(AddScenery(ground, "Gulls", gulls), {0, 0.3f, 16}), {0, 24, 0});
    // It wheels about a point under the surface, and so leaps once a turn.
    for (const Vec3& at : {Vec3(-1.2f, kSea.level - 0.7f, -7.4f), Vec3(1.5f, kSea.level - 0.7f, 16.5f)})
        Spin(At(AddScenery(ground, "Dolphin", dolphin), at), {0, 0, -80 - at.z});
    // The beat carries the crab from side to side and the crab itself rocks, so the two motions
    // work on separate transforms.
    SceneObject& beat = At(ground.AddChild("CrabBeat"), {-0.8f, 0, -5.1f});
    Tweens::LocalMove(beat.transform, Axis::X, 1.2f, 3.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Sway(AddScenery(beat, "Crab", crab), {0, 0, 6}, 0.16f);
}

}  // namespace

ArenaDesign BeachDesign() {
    ArenaDesign arena;
    arena.sky = {Color::Hex(0x6CCBFF), Color::Hex(0xFFFBE6), kFoam};
    arena.daylight.ground = {0.7f, 0.66f, 0.62f};
    // Must come before the calls to Rim below, which follow the stretched edge; set later, it
    // would leave the trees, boxes and crate on a circle.
    arena.stretch = {1.1f, 0.94f};
    arena.body = Body;
    arena.expanse = kSea;
    // Leaves three ways out, on the right from 76 to 122, at the front from 158 to 202 and on the
    // left from 238 to 284, which is -76 again.
    arena.fences = {{-76, 76}, {122, 158}, {202, 238}};
    arena.fence = Ropes();
    arena.trees = {{arena.Rim(-38, 0.55f), Palm(-0.35f)}, {arena.Rim(38, 0.55f), Palm(0.4f)}};
    arena.boxes = {arena.Rim(-23, 1.2f), arena.Rim(120, 1.2f), arena.Rim(243, 1.2f)};
    arena.box = TreasureChest();
    arena.weaponCrates = {{arena.Rim(22, 1.3f), "guitar"}};
    arena.markings = Markings;
    arena.fixtures = Fixtures;
    arena.backdrop = Backdrop;
    arena.clouds = Clouds;
    arena.flight = Skein(Bird(kPaleShell, kWood, kYellow), 3, arena);
    arena.extras = Extras;
    return arena;
}

}  // namespace kb
