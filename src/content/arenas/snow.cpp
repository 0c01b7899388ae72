/*
 * Describes a snow arena as an ArenaDesign. SnowDesign sets the plain values, builds the fence,
 * tree, box and bird models at once, and stores the drawing functions to be called later. Those
 * that dress the floe take the design as an argument and place things by its rim, so they follow
 * its size and corners. Extras works on the scene instead, adding children that move and a
 * particle system. Sea level, bank height, igloo position and lamp posts are defined once, because
 * several functions must agree on them.
 */
#include "content/arenas/arenas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

// A six-sided floe in the polar dusk: an igloo, penguins, falling snow and the northern lights.
namespace kb {
namespace {

using namespace scenery;

constexpr Color kSnow = Color::Hex(0xF1F7FF), kBlueSnow = Color::Hex(0xDFEBFC), kShade = Color::Hex(0xB9D2F5);
constexpr Color kIce = Color::Hex(0xA9E6F8), kPaleIce = Color::Hex(0xD2F5FF), kDeepIce = Color::Hex(0x56B4EC);
constexpr Color kFir = Color::Hex(0x17806E), kPaleFir = Color::Hex(0x35B58C), kBark = Color::Hex(0x8A5A48);
constexpr Color kRed = Color::Hex(0xF4485A), kOrange = Color::Hex(0xFF9A2E), kLamp = Color::Hex(0xFFE07A);
// The bergs, pack ice, narwhal and the ring of ice round the floe take their height from this
// level. The floe's walls end at a fixed -2.8, just below it, so a lower sea would bare their open
// edge.
constexpr Expanse kSea{-2.6f, Color::Hex(0x2A7BD6), Color::Hex(0x244AAE), Color::Hex(0x4A5CCB), {0.015f, 0.008f}};
constexpr Sky kSky{Color::Hex(0x2B2F8F), Color::Hex(0xF0A8E0), kSnow};
constexpr float kBankHeight = 0.5f;
constexpr Vec3 kIgloo{1.5f, kBankHeight, 8.2f};

Shape Snowflake(Color color) {
    MeshBuilder flake;
    for (float degrees = 0; degrees < 360; degrees += 60) {
        flake.Add(*Stroke({{0, 0, 0.2f}, {0, 0, 1}}, 0.075f, color, false)).Turned(0, degrees, 0);
        for (const Vec2& twig : {Vec2(0.48f, 0.22f), Vec2(0.74f, 0.15f)}) {
            // A twig leaves the arm at twig.x and runs outwards as it goes sideways: (0.48, 0.22)
            // ends at x = 0.22, z = 0.656. Mirrored comes before Turned, while the arm still lies
            // along z, so the pair straddles it.
            flake.Add(*Stroke({{0, 0, twig.x}, {twig.y, 0, twig.x + twig.y * 0.8f}}, 0.06f, color, false))
                .Mirrored()
                .Turned(0, degrees, 0);
        }
    }
    return flake.Sides(6).Disc(0.27f, 0.18f).Turned(0, 30, 0).Paint(color).Build();
}

void Markings(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*arena.Band({{1, 0}, {0.75f, 0}}, 6)).Paint(kSnow);
    // With a gap of 0 the panes touch, and only their different tints tell them apart. Scaled to
    // 0.8, they run under the snow band, which starts at 0.75.
    for (const Outline& pane : Flagstones(arena.Edge(), 1.7f, 0.75f, 0)) {
        const Vec2 middle = Middle(pane);
        mesh.Add(*Decal(pane, Lerp(kIce, kPaleIce, 0.1f + 0.5f * Noise(middle.x, middle.y))))
            .Scaled(0.8f)
            .At(0, -0.004f, 0);
    }
    // The snow's wavy edge, where it has been swept off the ice.
    for (float degrees = 0; degrees < 360; degrees += 12) {
        const float size = 0.55f + 0.3f * Noise(degrees);
        const Vec3 at = arena.Rim(degrees) * 0.8f;
        // The shade disc is 0.07 wider and lies between the ice at -0.004 and the snow band at 0,
        // so it shows only on the ice side. The white disc at 0.003 covers band and shade alike.
        mesh.Sides(12)
            .Disc(size + 0.07f)
            .At(at - kUp * 0.002f)
            .Paint(kShade)
            .Disc(size)
            .At(at + kUp * 0.003f)
            .Paint(kSnow);
    }
    mesh.Add(*Snowflake(kSnow)).Scaled(2.1f).Turned(0, 30, 0).At(0, 0.004f, 0);
    for (const float degrees : {20.0f, 140.0f, 255.0f}) {
        const auto curve = [=](float t) { return Around(degrees + 70 * t, 2.7f + 0.9f * t * t, 0.001f); };
        mesh.Add(*Stroke(Trace(10, curve), 0.045f, kSnow))
            .Add(*Stroke(Trace(10, curve), 0.04f, kSnow))
            .Scaled(1.06f)
            .Turned(0, 8, 0);
    }
    for (float step = 0; step < 16; ++step) {
        // Repeat(step, 2) below is 0 and 1 in turn, so the 16 prints fall in two rows 0.22 apart,
        // from 128 to 197 degrees.
        const float degrees = 128 + 4.6f * step;
        mesh.Sides(6)
            .Disc(0.075f)
            .Scaled(1.6f, 1, 1)
            .Turned(0, degrees, 0)
            .At(arena.Rim(degrees, 0.55f + 0.22f * Repeat(step, 2), 0.008f))
            .Paint(kShade);
    }
}

void Body(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*arena.Band({{0.98f, -0.62f}, {1.04f, -0.45f}, {1.035f, -0.14f}, {1, 0}}, 24)).Paint(kShade, kSnow);
    mesh.Add(*arena.Band({{0.93f, -2.8f}, {0.9f, -1.7f}, {0.97f, -0.4f}}, 24))
        .Warped(Roughen({0.22f, 0.15f, 0.22f}, 2))
        .Faceted();
    mesh.Paint([](Vec3 p, Vec3 normal) {
        // Deeper in colour towards the water: at y = -1.75 an upright wall gets a weight of 0.5,
        // less up to 0.3. Faceted must come before Paint, so that Noise(normal.x) shades whole
        // facets and not single corners.
        return Lerp(kDeepIce, kPaleIce, 1 + p.y / 3.5f + 0.6f * normal.y - 0.3f * Noise(normal.x));
    });
    for (float degrees = 86; degrees < 278; degrees += 4.5f) {
        // Multiplying two draws makes short icicles common and long ones rare, between 0.35 and
        // 1.15.
        const float length = 0.35f + 0.8f * Noise(degrees) * Noise(degrees, 1);
        mesh.Sides(4).Lathe({{0, -length}, {0.14f, 0}}).At(arena.Rim(degrees, -0.08f, -0.45f)).Paint(kWhite, kPaleIce);
    }
    mesh.Sides(16)
        .Lathe({{2.3f, -0.55f}, {2.6f, -0.2f}, {2.55f, 0.25f}, {2.3f, kBankHeight}, {0, kBankHeight}})
        .Scaled(1.4f, 1, 0.75f)
        .At(0, 0, 8)
        .Paint(kShade, kSnow);
    mesh.Sides(8)
        .Lathe({{2.1f, -2.8f}, {2.35f, -0.5f}})
        .Scaled(1.4f, 1, 0.75f)
        .Faceted()
        .At(0, 0, 8)
        .Paint(kDeepIce, kIce);
    // Roughened in x and z only, so the ring stays flat just above the water.
    mesh.Add(*arena.Band({{1, 0}, {0.8f, 0}}, 36))
        .Warped(Roughen({0.14f, 0, 0.14f}, 1))
        .At(0, kSea.level + 0.04f, 0)
        .Paint(kSnow);
}

Shape Igloo() {
    const auto dome = MeshBuilder()
                          .Sides(18)
                          .Lathe({{1.4f, 0}, {1.36f, 0.42f}, {1.2f, 0.85f}, {0.9f, 1.22f}, {0.5f, 1.46f}, {0, 1.55f}})
                          .Build();
    MeshBuilder igloo;
    igloo.Add(*Patterned(*dome, [](Vec3 p) {
        // These limits repeat the heights of the dome's profile, so that a course ends where a
        // ring of triangles does. Change them together.
        const float course = p.y < 0.42f ? 0 : p.y < 0.85f ? 1 : p.y < 1.22f ? 2 : 3;
        const float block = std::floor(Repeat(std::atan2(p.z, p.x) * kRadToDeg, 360) * 18 / 360);
        // Pairs neighbouring sides into one block and shifts the pairs by one side per course, as
        // in brickwork: sides 4 and 5 match in course 0, sides 3 and 4 in course 1. Repeat leaves
        // three shades, at weights 0, 0.5 and 1.
        return Lerp(kWhite, kIce, 0.5f * Repeat(std::floor((block + course) / 2) + course, 3));
    }));
    // Scaled acts before the turn, so the 3 along y becomes the length of the tunnel and the 1.6
    // along z its height.
    igloo.Sides(12)
        .Torus(0.55f, 0.16f, 180)
        .Scaled(1, 3, 1.6f)
        .Turned(-90, 0, 0)
        .At(0, 0, -1.3f)
        .Paint(kPaleIce, kWhite);
    return igloo.Build();
}

Shape Penguin() {
    MeshBuilder penguin;
    penguin.Using(Color::Hex(0x2B2D4A)).Sides(8).Limb({0, 0.28f, 0}, {0, 0.6f, 0}, 0.27f, 0.2f);
    penguin.Sides(4).Sphere(0.2f).Scaled(0.3f, 1, 0.6f).Turned(0, 0, 40).At(0.32f, 0.36f, 0).Mirrored();
    penguin.Sides(8).Sphere(0.225f).Scaled(1, 1.2f, 0.7f).At(0, 0.31f, -0.15f).Paint(kWhite);
    penguin.Using(kOrange).Sides(4).Cone(0.06f, 0.16f).Turned(-90, 0, 0).At(0, 0.58f, -0.26f);
    penguin.Box({0.14f, 0.05f, 0.22f}).At(0.12f, 0.025f, -0.14f).Mirrored();
    AddEyes(penguin, {0, 0.67f, -0.14f}, 0.17f, 0.06f);
    return penguin.Build();
}

// Shared by Fixtures and Glow, so that post and lamp stay together. Their heights interlock too:
// the post ends at 1.7 and the lamp starts at 1.68.
Vec3 LampPost(const ArenaDesign& arena, float side) { return arena.Rim(side * 62, 0.05f); }

void Fixtures(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*Igloo()).Turned(0, 15, 0).At(kIgloo);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot = LampPost(arena, side);
        mesh.Add(*Tube(Trace(7, [&](float t) { return foot + kUp * (1.7f * t); }), 0.07f, 0.06f, 5, {kRed, kWhite}));
        mesh.Sides(6).Cone(0.3f, 0.22f).At(foot + kUp * 2.17f).Paint(kRed, kWhite);
    }
    for (const float degrees : {150.0f, 210.0f}) {
        for (const float turn : {0.0f, 130.0f, 240.0f}) {
            // The three crystals shrink and lean further in turn: scales of 1, 0.78 and 0.6 with
            // tilts of 14, 27 and 38 degrees.
            mesh.Sides(5)
                .Lathe({{0.12f, 0}, {0.16f, 0.45f}, {0, 0.7f}})
                .Faceted()
                .Paint(kDeepIce, kPaleIce)
                .Scaled(1 - turn / 600);
            mesh.Turned(14 + turn / 10, turn, 0).At(arena.Rim(degrees, 0.02f, -0.1f));
        }
    }
}

void Glow(MeshBuilder& mesh, const ArenaDesign& arena) {
    for (const float side : {-1.0f, 1.0f})
        mesh.Sides(6).Lathe({{0, 1.68f}, {0.13f, 1.7f}, {0.2f, 2.07f}}).At(LampPost(arena, side)).Paint(kOrange, kLamp);
    // Set into the doorway in the igloo's own space first, then given the same turn of 15 degrees
    // and position as the igloo in Fixtures. Both places must change together.
    mesh.Sides(10)
        .Disc(0.44f)
        .Scaled(1, 1, 1.6f)
        .Turned(-90, 0, 0)
        .At(0, 0.02f, -1.52f)
        .Paint(kOrange, kLamp)
        .Turned(0, 15, 0)
        .At(kIgloo);
}

FenceLook IceBlocks() {
    constexpr Color kWallIce = Color::Hex(0x2F8FE0);
    MeshBuilder post, panel;
    post.Box({0.38f, 0.6f, 0.38f}).At(0, 0.3f, 0).Paint(kWallIce, kDeepIce);
    post.Sides(6).Lathe({{0.2f, 0.58f}, {0.21f, 0.67f}, {0.12f, 0.77f}, {0, 0.8f}}).Paint(kWhite);
    panel.Box({0.24f, 0.4f, 1}).At(0, 0.2f, 0).Paint(kWallIce, kDeepIce);
    // Flattening the tube also lowers its middle from 0.4 to 0.28, so it is raised by 0.13 to rest
    // at 0.41, along the panel's top.
    panel.Add(*Tube({{0, 0.4f, -0.5f}, {0, 0.4f, 0.5f}}, 0.11f, 0.11f, 6, {kWhite})).Scaled(1, 0.7f, 1).At(0, 0.13f, 0);
    return {post.Build(), panel.Build()};
}

TreeLook SnowyFir() {
    MeshBuilder stump, skirt, tip;
    stump.Sides(7).Lathe({{0.32f, 0}, {0.2f, 0.55f}, {0, 0.55f}}).Paint(kBark);
    const auto tier = [](MeshBuilder& mesh, float y, float radius) {
        mesh.Sides(9).Lathe({{0, y + 0.05f}, {radius, y}, {radius * 0.62f, y + 0.45f}}).Paint(kFir, kPaleFir);
        mesh.Lathe({{radius * 0.62f, y + 0.34f}, {radius * 0.74f, y + 0.38f}, {0, y + 1.1f}}).Paint(kBlueSnow, kWhite);
    };
    // The snow on one tier reaches above the foot of the next, 1.65 against 1.25, so no gap opens
    // between skirt and tip.
    tier(skirt, 0.55f, 1);
    tier(tip, 1.25f, 0.8f);
    tier(tip, 1.9f, 0.56f);
    tip.Extrude(Outlines::Star(5, 0.24f, 0.11f), 0.08f).Turned(-90, 0, 0).At(0, 3.08f, 0).Paint(kLamp);
    return {stump.Build(), skirt.Build(), tip.Build()};
}

TreeLook Snowman() {
    MeshBuilder base, chest, head;
    base.Sides(12).Sphere(0.58f).Scaled(1, 0.8f, 1).At(0, 0.3f, 0).Paint(kBlueSnow, kWhite);
    chest.Sides(12).Sphere(0.44f).At(0, 1.02f, 0).Paint(kWhite);
    for (const float y : {0.9f, 1.1f}) chest.Sides(4).Sphere(0.055f).At(0, y, -0.43f).Paint(kInk);
    chest.Add(*Tube({{0.35f, 1.1f, 0}, {0.75f, 1.25f, 0}, {0.92f, 1.58f, 0}}, 0.045f, 0.03f, 4, {kBark})).Mirrored();
    chest.Sides(10).Torus(0.28f, 0.09f).At(0, 1.4f, 0).Paint(kRed);
    chest.Box({0.16f, 0.44f, 0.06f}).Turned(14, 0, 12).At(0.22f, 1.18f, -0.39f).Paint(kRed);
    head.Sides(12).Sphere(0.36f).At(0, 1.7f, 0).Paint(kWhite);
    head.Sides(5).Sphere(0.05f).At(0.13f, 1.8f, -0.31f).Paint(kInk).Mirrored();
    head.Cone(0.07f, 0.36f).Turned(-90, 0, 0).At(0, 1.69f, -0.5f).Paint(kOrange);
    const auto hat = MeshBuilder()
                         .Sides(10)
                         .Lathe({{0.36f, 0}, {0.36f, 0.05f}, {0.22f, 0.05f}, {0.25f, 0.42f}, {0, 0.42f}})
                         .Paint(kInk)
                         .Lathe({{0.235f, 0.05f}, {0.24f, 0.16f}})
                         .Paint(kRed)
                         .Build();
    head.Add(*hat).Turned(12, 0, -10).At(0.04f, 1.97f, 0.06f);
    // A part holds several shapes, and Turned on its own builder would move only the last, so it
    // is built first and turned whole. All parts get the same 18 degrees and stay in line.
    const auto facingIn = [](const MeshBuilder& part) {
        return MeshBuilder().Add(*part.Build()).Turned(0, 18, 0).Build();
    };
    return {facingIn(base), facingIn(chest), facingIn(head)};
}

BoxLook IceCube() {
    MeshBuilder cube;
    cube.Box(Vec3(kBoxSide), 0.09f).Faceted().Paint(Color::Hex(0x2586E0), Color::Hex(0x56BDF5));
    const Shape flake = Snowflake(kWhite);
    cube.Add(*flake).Scaled(0.28f).At(0, 0.405f, 0);
    for (float degrees = 0; degrees < 360; degrees += 90) {
        // Raised off the centre first and turned afterwards, so the disc lands on each of the four
        // sides. These fixed distances have to follow kBoxSide if it changes.
        cube.Sides(10).Disc(0.2f).At(0, 0.403f, 0).Turned(-90, degrees, 0).Paint(kWhite);
        cube.Disc(0.16f).At(0, 0.41f, 0).Turned(-90, degrees, 0).Paint(Color::Hex(0xFFCE2E));
    }
    return {cube.Build(), kIce};
}

void Backdrop(MeshBuilder& mesh, const ArenaDesign&) {
    for (const Vec4& berg :
         {Vec4(-4.6f, 30, 2.6f, 4), Vec4(-1.6f, 33, 1.8f, 2.6f), Vec4(6.2f, 34, 3, 4.2f), Vec4(-15, 26, 3, 3.6f),
          Vec4(16, 22, 2.4f, 3), Vec4(-21, 14, 1.8f, 2.4f), Vec4(22, 10, 1.6f, 2)}) {
        // A berg holds x, z, half-width and height, in that order. Its foot at -0.1 stays under
        // water even when roughened upwards by 0.08.
        mesh.Sides(6)
            .Lathe({{1, -0.1f}, {0.78f, 0.4f}, {0.42f, 0.68f}, {0, 1}})
            .Warped(Roughen({0.13f, 0.08f, 0.13f}, berg.x));
        mesh.Scaled(berg.z, berg.w, berg.z).Faceted().Paint(kDeepIce, kWhite).At(berg.x, kSea.level, berg.y);
    }
}

void Stars(MeshBuilder& mesh, const ArenaDesign&) {
    for (float i = 0; i < 46; ++i) {
        // Two draws multiplied crowd the stars towards the middle, at most 28 to either side, and
        // the last factor swaps sides from star to star. Draws of 0.5 and 0.5 give 7.
        const float x = 56 * Noise(i) * Noise(i, 3) * (Repeat(i, 2) < 0.5f ? 0.5f : -0.5f);
        mesh.Add(*Decal(Outlines::Star(4, 0.2f, 0.06f), kWhite))
            .Scaled(0.5f + Noise(i, 1))
            .Turned(-90, 0, 0)
            .At(x, 5 - 7 * Noise(i, 2), 62);
    }
}

// Clear at the top, so it needs a material that blends.
Shape Aurora() {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // One colour for each row from the bottom up: clear, bright, clear. The curtain fades both
    // ways from its middle row.
    const Color colors[] = {Color::Hex(0x5CFFC0).WithAlpha(0), Color::Hex(0x5CFFC0).WithAlpha(0.8f),
                            Color::Hex(0x59C8FF).WithAlpha(0)};
    for (std::uint32_t i = 0; i <= 60; ++i) {
        const float x = static_cast<float>(i) * 1.3f - 39, y = 0.9f * std::sin(x * 0.36f) + 0.3f * std::sin(x * 0.9f);
        const float heights[] = {-0.4f, 0, 2.6f + 1.2f * Noise(x)};
        for (std::uint32_t row = 0; row < 3; ++row) {
            vertices.push_back({{x, y + heights[row], 0}, kUp, {}, Pixel::From(colors[row])});
            const std::uint32_t here = 3 * i + row;
            // Joins this column to the next, whose vertices lie 3 further on. The last column and
            // top row start no quad, which leaves 60 * 2 of them.
            if (i < 60 && row < 2) indices.insert(indices.end(), {here, here + 1, here + 4, here, here + 4, here + 3});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

Shape PackIce() {
    MeshBuilder pack;
    for (float i = 0; i < 22; ++i) {
        const float size = 0.45f + 0.8f * Noise(i);
        // Steps of 137.5 degrees keep the floes from lining up in spokes, while the radius grows
        // from 10.9 to about 18.5.
        const Vec3 at = Around(i * 137.5f, 10.9f + i * 0.36f);
        pack.Sides(6)
            .Lathe({{1.05f, 0}, {1, 0.22f}, {0, 0.22f}})
            .Warped(Roughen({0.18f, 0, 0.18f}, i))
            .Scaled(size, 1, size)
            .Faceted();
        pack.Paint([](Vec3, Vec3 normal) { return normal.y > 0.7f ? kSnow : kIce; }).Turned(0, i * 40, 0).At(at);
    }
    return pack.Build();
}

Shape Narwhal() {
    MeshBuilder whale;
    whale.Using(Color::Hex(0x8FA6E8)).Sides(10).Limb({0, 0.1f, -0.5f}, {0, 0, 1.1f}, 0.7f, 0.25f);
    whale.Sides(5).Limb({0, 0, 1.1f}, {0, 0.6f, 1.7f}, 0.25f, 0.1f);
    whale.Sphere(0.35f).Scaled(1, 0.25f, 0.6f).Turned(-30, -25, 0).At(0.26f, 0.7f, 1.85f).Mirrored();
    whale.Add(*Tube(Trace(6, [](float t) { return Vec3(0, 0.55f + 0.6f * t, -0.95f - 0.9f * t); }), 0.1f, 0, 5,
                    {kLamp, kWhite}));
    AddEyes(whale, {0, 0.48f, -0.72f}, 0.95f, 0.16f, 65);
    // Built with its head towards -z, then turned to head for -x. At z = 8.4 on its course in
    // Extras the negative spin carries it the same way, so it swims head first; the two signs
    // belong together.
    return MeshBuilder().Add(*whale.Build()).Turned(0, 90, 0).Build();
}

void Extras(SceneObject& ground) {
    // Static, so the meshes are built on the first call and shared by later ones.
    static const Shape penguin = Penguin(), pack = PackIce(), narwhal = Narwhal(), aurora = Aurora();
    Spin(At(AddScenery(ground, "PackIce", pack), {0, kSea.level, 0}), {0, -1.2f, 0});
    SceneObject& course = At(ground.AddChild("NarwhalCourse"), {0, kSea.level - 0.2f, 0});
    course.transform.SetLocalEuler({0, 250, 0});
    Spin(course, {0, -7, 0});
    Bob(At(AddScenery(course, "Narwhal", narwhal), {0, 0, 8.4f}), 0.3f, 1.3f);
    for (const Vec3& at : {Vec3(-1.85f, kBankHeight, 7.4f), Vec3(-0.9f, kBankHeight, 6.9f)}) {
        SceneObject& stand = At(ground.AddChild("Penguin"), at);
        // The stand holds place and size while the model sways beneath it. At x = -1.85 the scale
        // is 1.475 and at -0.9 it is 1, and the larger penguin gets the smaller sway rate.
        stand.transform.SetLocalScale(Vec3(0.55f - 0.5f * at.x));
        Sway(AddScenery(stand, "Model", penguin), {0, 10, 8}, 0.6f + 0.1f * at.x);
    }
    SceneObject& lights = At(AddUnlit(ground, "Aurora", aurora), {0, -1.8f, 56});
    // The aurora fades through its vertex alpha, which needs blending to show.
    lights.Get<MeshRenderer>()->sharedMaterial->blend = Blend::Transparent;
    Pulse(lights, {1.25f, 1.3f, 1}, 5);
    ColorRun(lights, {{{kWhite, 0}, {Color::Hex(0xB8FFE8), 0.35f}, {Color::Hex(0xFFC8F0), 0.7f}, {kWhite, 1}}, {}}, 9);

    ParticleSystem& snow = AddDrift(ground, "Snowfall", {0, 4.5f, 0}, {22, 5, 22}, {0, 0, 168});
    // At 26 a second for 5 seconds, about 130 flakes are in the air once the fall has settled.
    snow.rateOverTime = 26;
    snow.startLifetime = 5;
    snow.startSpeed = {0.7f, 1.1f};
    snow.startSize = {0.08f, 0.15f};
}

}  // namespace

ArenaDesign SnowDesign() {
    ArenaDesign arena;
    arena.sky = kSky;
    arena.daylight = {.sun = {0.38f, 0.3f, 0.1f}, .sky = {0.66f, 0.72f, 0.92f}, .ground = {0.66f, 0.72f, 0.86f}};
    // Radius and corners are set ahead of the Rim calls below and of Skein, which are given the
    // design as it stands at that moment.
    arena.radius = 6;
    arena.corners = 6;
    arena.body = Body;
    arena.expanse = kSea;
    arena.fences = {{-75, -30}, {-30, 30}, {30, 75}, {112, 150}, {210, 248}};
    arena.fence = IceBlocks();
    arena.trees = {{arena.Rim(-31, 0.8f), SnowyFir()}, {arena.Rim(32, 0.9f), Snowman()}};
    arena.boxes = {arena.Rim(-48, 1.1f), arena.Rim(120, 1.1f), arena.Rim(242, 1.1f)};
    arena.box = IceCube();
    arena.weaponCrates = {{arena.Rim(56, 1.1f), "mallet"}};
    arena.markings = Markings;
    arena.fixtures = Fixtures;
    arena.glow = Glow;
    arena.backdrop = Backdrop;
    arena.clouds = Stars;
    arena.flight = Skein(Bird(kSnow, kInk, kOrange), 5, arena);
    arena.extras = Extras;
    return arena;
}

}  // namespace kb
