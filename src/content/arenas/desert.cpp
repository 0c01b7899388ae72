/*
 * DesertDesign fills in one ArenaDesign: plain values such as the sky and the fence angles,
 * finished meshes for wall, trees and barrel, and functions that are stored here, not run. Body,
 * Markings, Fixtures, Backdrop and Clouds add still shapes to the MeshBuilder they are given,
 * while Extras hangs moving objects on the ground object. kValley.level and kTrackRadius tie the
 * track drawn in Backdrop to the train placed by Extras, so both must keep reading the same
 * constants. Radius and corners are set before the first call to Rim, which can see only what has
 * been assigned by then.
 */
#include "content/arenas/arenas.h"

// A five-sided mesa under a high sun: a woven rug, cactuses, a water tower, and a little train in the valley.
namespace kb {
namespace {

using namespace scenery;

constexpr Color kClay = Color::Hex(0xE0A36C), kPaleClay = Color::Hex(0xE6AD76), kCrack = Color::Hex(0xD2925F);
constexpr Color kRust = Color::Hex(0xD9603B), kDarkRust = Color::Hex(0xB04A44), kBuff = Color::Hex(0xF59A5C);
constexpr Color kAdobe = Color::Hex(0xFFE6C2), kTurquoise = Color::Hex(0x25BDB4), kGold = Color::Hex(0xFFCB3D);
constexpr Color kCactus = Color::Hex(0x2F9E5B), kPaleCactus = Color::Hex(0x62C56C), kBloom = Color::Hex(0xFF6FA8);
constexpr Color kWood = Color::Hex(0x8E5538), kPaleWood = Color::Hex(0xBA7A4C);
constexpr Expanse kValley{-4, Color::Hex(0xB0866A), Color::Hex(0xC7A183), Color::Hex(0xE6D8CC), {0.012f, 0.02f}, 7};
constexpr Sky kSky{Color::Hex(0x4FA6EE), Color::Hex(0x9ED6F5), Color::Hex(0xFFEFD2)};
constexpr Vec3 kTower{-1.5f, 0, 7.2f};
constexpr float kTrackRadius = 7.6f;

void Markings(MeshBuilder& mesh, const ArenaDesign& arena) {
    // Lies 0.005 below the slabs, so the crack colour shows only in the gaps between them.
    mesh.Add(*Decal(arena.Edge(), kCrack)).At(0, -0.005f, 0);
    for (const Outline& slab : Flagstones(arena.Edge(), 1.45f, 0.7f, 0.07f)) {
        const Vec2 middle = Middle(slab);
        mesh.Add(*Decal(slab, Lerp(kClay, kPaleClay, Noise(middle.x, middle.y))));
    }
    // weave captures y by reference, so each rise of 0.003 lifts whatever is woven after it.
    // Overlapping pieces need different heights or they would flicker through one another; pieces
    // that share a height must lie side by side.
    float y = 0.003f;
    const auto weave = [&](const Outline& outline, Color color, Vec2 at = {}) {
        mesh.Add(*Decal(outline, color)).At(at.x, y, at.y);
    };
    const auto diamond = [](float size) {
        return Outline{{size * 1.15f, 0}, {0, size}, {-size * 1.15f, 0}, {0, -size}};
    };
    weave(Outlines::RoundedRect({4.6f, 3.6f}, 0), Color::Hex(0x4FB8AE));
    // Twelve tassels a side, from -1.65 to 1.65; the limit lies a little past the last because
    // adding 0.3 repeatedly is not exact. Centred at 2.42 and 0.24 long, they begin at 2.30, right
    // at the cloth's edge, and so can share its height.
    for (float z = -1.65f; z < 1.7f; z += 0.3f) {
        for (const float x : {-2.42f, 2.42f}) weave(Outlines::RoundedRect({0.24f, 0.11f}, 0), kAdobe, {x, z});
    }
    y += 0.003f;
    weave(Outlines::RoundedRect({3.5f, 3.2f}, 0), kAdobe);
    for (float z = -1.4f; z < 1.5f; z += 0.56f) {
        for (const float x : {-2.03f, 2.03f}) weave(diamond(0.18f), kGold, {x, z});
    }
    // Runs from large to small, since each diamond lies above the last and a larger one added
    // later would hide those before it.
    for (const auto& [size, color] :
         {std::pair(1.42f, Color::Hex(0x7ED6C4)), {1.14f, kAdobe}, {0.9f, Color::Hex(0xF7BB7A)}, {0.5f, kAdobe}}) {
        y += 0.003f;
        weave(diamond(size), color);
    }
    for (const float x : {-1.3f, 1.3f}) {
        for (const float z : {-1.18f, 1.18f}) weave(diamond(0.2f), kBuff, {x, z});
    }
    const Shape tuft = Tuft(Color::Hex(0xB99A3E), Color::Hex(0xF4E08A));
    for (float i = 0; i < 12; ++i) {
        mesh.Add(*tuft).Scaled(1.2f).At(arena.Rim(i * 137.5f, 0.5f + 1.2f * Noise(i)));
        if (i < 7)
            mesh.Add(*Boulder(kRust, i))
                .Scaled(0.2f + 0.15f * Noise(i, 2))
                .At(arena.Rim(i * 137.5f + 55, 0.5f + Noise(i, 1)));
    }
}

// Paints rock in beds, by height.
Shape Bedded(const MeshBuilder& rock, float bedDepth) {
    // Divides the depth below zero by bedDepth and drops the fraction to pick a colour: with beds
    // 1 deep, y = -2.5 gives index 2. The clamp keeps the index inside the array, so everything
    // deeper than four beds takes the last colour. bedDepth must be above zero.
    return Patterned(*rock.Build(), [=](Vec3 p) {
        constexpr Color kBeds[] = {kBuff, kRust, Color::Hex(0xFFC38A), kRust, kDarkRust};
        return kBeds[static_cast<std::size_t>(std::clamp(-p.y / bedDepth, 0.0f, 4.0f))];
    });
}

// Its top is at the origin; 1 wide there and 5 deep.
Shape Butte(float seed) {
    MeshBuilder butte;
    // The foot goes to -5.1 so that it ends just under the valley floor once Backdrop has raised
    // the butte by 5. The roughness has no y part, which keeps the rings at the whole depths where
    // the beds change colour.
    butte.Sides(7).Lathe({{1.7f, -5.1f}, {1.05f, -4}, {0.92f, -3}, {1, -2}, {0.88f, -1}, {1, 0}, {0, 0}});
    return Bedded(butte.Warped(Roughen({0.09f, 0, 0.09f}, seed)).Faceted(), 1);
}

void Body(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*arena.Band({{0.95f, -0.5f}, {1.025f, -0.42f}, {1.025f, -0.1f}, {1, 0}}, 5))
        .Faceted()
        .Paint(kBuff, Color::Hex(0xFFC38A));
    // The cliff has its own builder because Bedded paints everything it is given. Its top at -0.3
    // is tucked inside the rim above, which reaches down to -0.5, and beds of 0.8 change colour
    // near the rings of its profile.
    MeshBuilder cliff;
    cliff.Add(*arena.Band(
        {{0.84f, -4.1f}, {0.76f, -3.2f}, {0.77f, -2.4f}, {0.87f, -1.6f}, {0.88f, -0.8f}, {0.97f, -0.3f}}, 25));
    mesh.Add(*Bedded(cliff.Warped(Roughen({0.2f, 0.06f, 0.2f}, 3)).Faceted(), 0.8f));
    // A shelf at the back, which the train passes under.
    mesh.Sides(10)
        .Lathe({{0.3f, -1.8f}, {0.96f, -0.45f}})
        .Scaled(3.6f, 1, 2.5f)
        .Faceted()
        .At(0, 0, 6.1f)
        .Paint(kRust, kBuff);
    // Carries on from the ring where the underside ended, 0.96 at -0.45, as a separate lathe with
    // its own colours. The top stays at -0.02 because the shelf reaches forward to z 3.6, under
    // the arena floor at 0.
    mesh.Lathe({{0.96f, -0.45f}, {1, -0.4f}, {1, -0.1f}, {0.96f, -0.02f}, {0, -0.02f}})
        .Scaled(3.6f, 1, 2.5f)
        .Faceted()
        .At(0, 0, 6.1f)
        .Paint(kBuff, kClay);
}

Shape WaterTower() {
    MeshBuilder tower;
    // Four legs lean inward, and each brace climbs from one leg to the next. The brace ends follow
    // the lean: at height 0.3 a leg is 0.85 - 0.3 * 0.3 / 1.7, or about 0.80, from the middle.
    for (float degrees = 45; degrees < 360; degrees += 90) {
        AddBeam(tower, Around(degrees, 0.85f), Around(degrees, 0.55f, 1.7f), Vec2(0.11f), kWood);
        AddBeam(tower, Around(degrees, 0.8f, 0.3f), Around(degrees + 90, 0.58f, 1.5f), Vec2(0.06f), kPaleWood);
    }
    tower.Add(*Gored({{0, 1.7f}, {0.72f, 1.7f}, {0.72f, 2.65f}}, 14, {kPaleWood, Lerp(kPaleWood, kWood, 0.45f)}));
    for (const float y : {1.88f, 2.4f}) tower.Sides(14).Lathe({{0.74f, y}, {0.74f, y + 0.08f}}).Paint(kAdobe);
    // The tank has no lid, so the roof closes it. The cone is placed by its middle: its base must
    // meet the tank's top at 2.65, and half its height brings that to 2.9.
    return tower.Cone(0.88f, 0.5f).At(0, 2.9f, 0).Paint(kTurquoise).Build();
}

Shape Wagon() {
    MeshBuilder wagon;
    wagon.Box({1.7f, 0.4f, 0.9f}).At(0, 0.62f, 0).Paint(kTurquoise);
    wagon.Add(*Tube(Trace(6, [](float t) { return Vec3(1.6f * t - 0.8f, 0, 0); }), 0.52f, 0.52f, 10, {kWhite, kAdobe}))
        .Scaled(1, 1.25f, 0.9f)
        .At(0, 1.15f, 0);
    wagon.Sides(10).Cylinder(0.45f, 1.5f).Turned(0, 0, 90).Scaled(1, 1.25f, 0.9f).At(0, 1.15f, 0).Paint(kWood);
    // Made lying flat, and stood up when it is fixed to the wagon. Three bars through the hub make
    // six spokes, whose half length of 0.35 ends within the rim, between 0.32 and 0.42.
    MeshBuilder wheel;
    wheel.Sides(10).Disc(0.42f, 0.32f).Paint(kWood).Sides(6).Disc(0.09f).At(0, 0.02f, 0).Paint(kGold);
    for (const float degrees : {0.0f, 60.0f, 120.0f}) wheel.Plane({0.7f, 0.05f}).Turned(0, degrees, 0).Paint(kGold);
    // Two places and their mirror images make four wheels. Mirrored comes last, because the shift
    // to x 0.55 is what sets the copies apart.
    for (const float z : {-0.52f, 0.52f}) wagon.Add(*wheel.Build()).Turned(-90, 0, 0).At(0.55f, 0.41f, z).Mirrored();
    return wagon.Build();
}

Shape BarrelCactus() {
    MeshBuilder cactus;
    cactus.Add(*Gored({{0.2f, 0}, {0.31f, 0.2f}, {0.24f, 0.42f}, {0, 0.5f}}, 10, {kCactus, kPaleCactus}));
    return cactus.Add(*Flower(kBloom, kGold)).Scaled(1.3f).At(0, 0.45f, 0).Build();
}

void Fixtures(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*WaterTower()).At(kTower);
    mesh.Add(*Wagon()).Turned(0, -14, 0).At(1.6f, 0, 6.8f);
    const Shape cactus = BarrelCactus();
    for (const float degrees : {-8.0f, -62.0f, 58.0f, 63.0f, 135.0f, 222.0f})
        mesh.Add(*cactus).Scaled(0.8f + 0.5f * Noise(degrees)).At(arena.Rim(degrees, 0.62f));
}

FenceLook AdobeWall() {
    MeshBuilder post, panel;
    post.Box({0.36f, 0.7f, 0.36f}, 0.06f).At(0, 0.31f, 0).Paint(kPaleClay, kAdobe);
    post.Sides(4).Cone(0.26f, 0.16f).Faceted().At(0, 0.73f, 0).Paint(kTurquoise);
    panel.Box({0.22f, 0.42f, 1}).At(0, 0.21f, 0).Paint(kPaleClay, kAdobe);
    panel.Box({0.24f, 0.15f, 0.14f}).Turned(45, 0, 0).At(0, 0.23f, 0).Paint(kRust);
    return {post.Build(), panel.Build()};
}

// flip is 1 or -1 and picks the side of the lower arm, so that two trees can mirror each other.
// Flowers, hat and eyes belong to the top part and go with it when the tree is felled.
TreeLook Saguaro(float flip, bool wearsHat) {
    MeshBuilder stump, arms, top;
    const std::vector<Color> ribs{kCactus, kPaleCactus};
    // Ends at radius 0.32 and height 0.4, exactly where the trunk begins, so the two meet without
    // a step. The disc is the cut face, covered while the trunk stands.
    stump.Add(*Gored({{0.28f, 0}, {0.32f, 0.4f}}, 12, ribs))
        .Sides(12)
        .Disc(0.32f)
        .At(0, 0.4f, 0)
        .Paint(Color::Hex(0xD5F2A6));
    arms.Add(*Gored({{0.32f, 0.4f}, {0.35f, 1.9f}, {0.29f, 2.18f}, {0.16f, 2.34f}, {0, 2.38f}}, 12, ribs));
    for (const Vec2& arm : {Vec2(flip, 0.85f), Vec2(-flip, 1.2f)}) {
        // arm holds the side in x and the height in y: with flip at 1 the elbows are at (0.72,
        // 0.97, 0) and (-0.72, 1.32, 0). The upright part starts 0.1 above the elbow, inside a
        // tube that ends at 0.15, which closes the joint.
        const Vec3 elbow{0.72f * arm.x, arm.y + 0.12f, 0};
        arms.Add(
            *Tube({{0.2f * arm.x, arm.y - 0.05f, 0}, {0.55f * arm.x, arm.y - 0.04f, 0}, elbow, elbow + kUp * 0.15f},
                  0.18f, 0.19f, 8, {kCactus}));
        arms.Add(*Gored({{0.19f, 0.1f}, {0.21f, 0.5f}, {0.14f, 0.68f}, {0, 0.73f}}, 8, ribs)).At(elbow);
        top.Add(*Flower(kBloom, kGold)).Scaled(1.4f).Turned(-30, 0, 0).At(elbow + Vec3(0, 0.68f, -0.02f));
    }
    if (wearsHat) {
        const auto hat =
            MeshBuilder()
                .Sides(12)
                .Lathe({{0, 0}, {0.55f, 0}, {0.72f, 0.16f}, {0.52f, 0.08f}, {0.27f, 0.08f}, {0.17f, 0.48f}, {0, 0.54f}})
                .Paint(kGold)
                .Lathe({{0.285f, 0.08f}, {0.25f, 0.22f}})
                .Paint(kRust)
                .Build();
        top.Add(*hat).Turned(8, 0, 10).At(0, 2.24f, 0);
        AddEyes(top, {0, 1.88f, -0.3f}, 0.26f, 0.1f);
    }
    return {stump.Build(), arms.Build(), top.Build()};
}

BoxLook Barrel() {
    MeshBuilder barrel;
    barrel.Add(*Gored({{0, -0.4f},
                       {0.34f, -0.4f},
                       {0.43f, -0.14f},
                       {0.43f, 0.14f},
                       {0.34f, 0.42f},
                       {0.3f, 0.42f},
                       {0.3f, 0.37f},
                       {0, 0.37f}},
                      12, {kWood, kPaleWood}));
    // The hoops follow the bulge just outside the staves: at y -0.26 the wood is about 0.389 from
    // the middle and the hoop 0.405. A new barrel profile needs new hoop radii.
    barrel.Sides(12)
        .Using(Color::Hex(0x5B5470))
        .Lathe({{0.405f, -0.26f}, {0.44f, -0.16f}})
        .Lathe({{0.44f, 0.16f}, {0.408f, 0.26f}});
    barrel.Add(*Decal(Outlines::Star(5, 0.23f, 0.11f), kGold)).At(0, 0.38f, 0);
    return {barrel.Build(), kPaleWood};
}

void Backdrop(MeshBuilder& mesh, const ArenaDesign&) {
    for (const Vec4& butte :
         {Vec4(-6, 34, 1.7f, 0.8f), Vec4(6.4f, 33, 1.5f, 0.95f), Vec4(4.1f, 35, 0.5f, 0.7f), Vec4(-16, 27, 2.6f, 0.9f),
          Vec4(17, 29, 3, 0.7f), Vec4(-13.4f, 5, 1, 0.6f), Vec4(13.6f, 1, 1, 0.5f)}) {
        // Raising by 5 before scaling brings the foot to the origin, so the height scale leaves
        // the butte standing on the ground. The first, at 0.8, rises 4 above the valley. butte.x
        // also seeds the shape, and the haze grows with z.
        mesh.Add(*Hazed(*Butte(butte.x), kValley.horizon, butte.y / 110))
            .At(0, 5, 0)
            .Scaled(butte.z, butte.w, butte.z)
            .At(butte.x, kValley.level, butte.y);
    }
    MeshBuilder distant;
    distant.Using(kCactus).Sides(5).Lathe({{0.17f, 0}, {0.19f, 1.15f}, {0, 1.35f}});
    distant
        .Add(*Tube({{0, 0.5f, 0}, {0.4f, 0.55f, 0}, {0.44f, 0.95f, 0}, {0.44f, 1.02f, 0}}, 0.13f, 0.07f, 4, {kCactus}))
        .Mirrored();
    const Shape cactus = Hazed(*distant.Build(), kValley.open, 0.2f);
    for (float i = 0; i < 13; ++i) {
        mesh.Add(*cactus).At(Around(i * 137.5f + 35, 9 + 0.7f * i, kValley.level));
        mesh.Add(*Boulder(kDarkRust, i))
            .Scaled(0.5f + 0.7f * Noise(i, 1))
            .At(Around(i * 137.5f + 50, 9.2f + 0.7f * i, kValley.level));
    }
    const float y = kValley.level;
    // The square root evens out the spread: each step of 18 under it adds a ring of the same area,
    // so the mounds do not crowd together near the middle.
    for (float i = 0; i < 26; ++i) {
        mesh.Sides(6)
            .Lathe({{1, -0.02f}, {0.45f, 0.3f}, {0, 0.38f}})
            .Warped(Roughen({0.12f, 0, 0.12f}, i))
            .Scaled(2.2f + Noise(i), 1.6f, 1.3f)
            .Faceted();
        mesh.Paint(Color::Hex(0xB98664), Color::Hex(0xDDB48C)).At(Around(i * 137.5f, std::sqrt(150 + i * 18), y));
    }
    for (const Vec2& at : {Vec2(-4.2f, 15.5f), Vec2(3.4f, 16.5f), Vec2(0.2f, 19)}) mesh.Add(*cactus).At(at.x, y, at.y);
    mesh.Sides(40).Disc(kTrackRadius + 0.65f, kTrackRadius - 0.65f).At(0, y + 0.01f, 0).Paint(Color::Hex(0xA27660));
    for (float degrees = 0; degrees < 360; degrees += 4.5f)
        mesh.Plane({0.22f, 0.95f}).Turned(0, degrees, 0).At(Around(degrees, kTrackRadius, y + 0.02f)).Paint(kWood);
    for (const float rail : {-0.28f, 0.28f})
        mesh.Disc(kTrackRadius + rail + 0.04f, kTrackRadius + rail - 0.04f).At(0, y + 0.04f, 0).Paint(kAdobe);
}

void Clouds(MeshBuilder& mesh, const ArenaDesign&) {
    const Vec4 clouds[] = {
        {SeenAt({-4, 10.5f}, 12), 1.2f}, {SeenAt({9, 6}, 12), 1.3f}, {7, 1.5f, 48, 1.8f}, {-9, -3, 52, 2.2f}};
    for (const Vec4& cloud : clouds)
        mesh.Add(*Cloud(kWhite, Color::Hex(0xFCE1C4), cloud.x)).Scaled(cloud.w).At(Vec3(cloud));
}

Shape Train() {
    MeshBuilder train;
    const Color paints[] = {kTurquoise, kGold, kBloom, kAdobe};
    for (int i = 0; i < 4; ++i) {
        MeshBuilder car;
        car.Box({1.5f, 0.14f, 0.6f}).At(0, 0.3f, 0).Paint(kInk);
        for (const float x : {-0.4f, 0.4f})
            car.Sides(7).Cylinder(0.2f, 0.76f).Turned(90, 0, 0).At(x, 0.22f, 0).Paint(kDarkRust);
        const float length = i == 0 ? 0.55f : 1.25f, x = i == 0 ? -0.38f : 0;
        car.Box({length, 0.7f, 0.7f}).At(x, 0.72f, 0).Paint(paints[i]);
        car.Box({length * 0.7f, 0.24f, 0.72f}).At(x, 0.82f, 0).Paint(kInk);
        car.Box({length + 0.14f, 0.1f, 0.82f}).At(x, 1.1f, 0).Paint(i == 0 ? kInk : Lerp(paints[i], kWhite, 0.3f));
        if (i == 0) {
            car.Sides(8).Cylinder(0.28f, 0.85f).Turned(0, 0, 90).At(0.3f, 0.62f, 0).Paint(kTurquoise);
            car.Cone(0.08f, 0.45f, 0.2f).At(0.5f, 1.08f, 0).Paint(kGold);
            for (const float puff : {0.0f, 1.0f, 2.0f})
                car.Sides(7).Sphere(0.18f + 0.07f * puff).At(0.4f - 0.5f * puff, 1.55f + 0.25f * puff, 0).Paint(kWhite);
        }
        // At radius 7.6 a step of 11.6 degrees is about 1.54 along the track, just more than the
        // 1.5 of a chassis, so the cars nearly touch. A new track radius or car length needs a new
        // step.
        const float degrees = 170 - 11.6f * static_cast<float>(i);
        train.Add(*car.Build()).Turned(0, degrees, 0).At(Around(degrees, kTrackRadius));
    }
    return train.Build();
}

Shape Vultures() {
    MeshBuilder birds;
    for (const float degrees : {0.0f, 170.0f})
        birds.Add(*Bird(Color::Hex(0x6B3550), kInk, kGold))
            .Scaled(1.6f)
            .Turned(-25, degrees, 0)
            .At(Around(degrees, 2.6f, degrees / 300));
    return birds.Build();
}

void Extras(SceneObject& ground) {
    static const Shape train = Train(), vultures = Vultures();
    // x and z must stay 0: the cars are modelled in a curve about the origin, and the track is
    // centred there too.
    Spin(At(AddScenery(ground, "Train", train), {0, kValley.level, 0}), {0, 18, 0});
    Spin(At(AddScenery(ground, "Vultures", vultures), {0.5f, 2.2f, 18}), {0, 20, 0});
}

}  // namespace

ArenaDesign DesertDesign() {
    ArenaDesign arena;
    arena.sky = kSky;
    arena.daylight = {.sun = {0.5f, 0.44f, 0.28f}, .sky = {0.62f, 0.67f, 0.82f}, .ground = {0.76f, 0.62f, 0.52f}};
    arena.radius = 5.85f;
    arena.corners = 5;
    arena.body = Body;
    arena.expanse = kValley;
    // The three spans at the back meet at -36 and 36, 72 degrees apart like the corners of a
    // pentagon. Openings remain from 76 to 122, 158 to 202 and 238 to 284.
    arena.fences = {{-76, -36}, {-36, 36}, {36, 76}, {122, 158}, {202, 238}};
    arena.fence = AdobeWall();
    arena.trees = {{arena.Rim(-35, 1), Saguaro(1, false)}, {arena.Rim(35, 1), Saguaro(-1, true)}};
    arena.boxes = {arena.Rim(-22, 1.1f), arena.Rim(112, 1.4f), arena.Rim(248, 1.4f)};
    arena.box = Barrel();
    arena.weaponCrates = {{arena.Rim(20, 1.3f), "pan"}};
    arena.markings = Markings;
    arena.fixtures = Fixtures;
    arena.backdrop = Backdrop;
    arena.clouds = Clouds;
    arena.flight = Skein(Bird(kAdobe, kRust, kGold), 3, arena);
    arena.extras = Extras;
    return arena;
}

}  // namespace kb
