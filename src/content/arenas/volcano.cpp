/*
 * Builds the octagonal lava arena as a filled-in ArenaDesign. VolcanoDesign sets the plain
 * numbers, makes the finished looks at once (Chains, Idol, GoldOre) and stores Body, Markings,
 * Fixtures, Glow, Backdrop and Extras as functions that take a mesh builder or the ground object.
 * Those functions share the lake level, the peak and the brazier angles, so bowls, coals and
 * flames meet although three of them do the placing. Flank ties the volcano together in the same
 * way: Backdrop turns it into rock and Eruption runs lava down it.
 */
#include "content/arenas/arenas.h"
#include "engine/render/particle_system.h"

// An eight-sided stack of basalt in a lake of lava: chains, braziers, stone idols and a serpent.
namespace kb {
namespace {

using namespace scenery;

constexpr Color kBasalt = Color::Hex(0x6C6288), kPaleBasalt = Color::Hex(0x7A6F96), kJoint = Color::Hex(0x51476B);
constexpr Color kBlackRock = Color::Hex(0x3B3152), kHotRock = Color::Hex(0xB4432F), kAsh = Color::Hex(0xA79CBC);
constexpr Color kLava = Color::Hex(0xFF7A1F), kBrightLava = Color::Hex(0xFFD23F), kCrust = Color::Hex(0x7A2230);
constexpr Color kBronze = Color::Hex(0xE3A040), kGem = Color::Hex(0xC45CFF), kJade = Color::Hex(0x35C9A0);
constexpr Color kSteel = Color::Hex(0xC9D2EC), kIdolStone = Color::Hex(0xB9C4D6);
constexpr Expanse kLake{-3.4f, Color::Hex(0xFFC232), Color::Hex(0xFF6A1E), Color::Hex(0xF0402A), {0.035f, 0.02f}, 4};
constexpr Vec3 kPeak{0.2f, kLake.level, 26};
constexpr float kPeakHeight = 2.9f;
// Fixtures, Glow and Extras walk these same four angles. They fall on corners of the octagon,
// where two 45 degree sides meet, as the fence spans in VolcanoDesign show.
constexpr float kBrazierDegrees[] = {-22.5f, 22.5f, -112.5f, 112.5f};
constexpr float kBrazierHeight = 1.25f;

void Markings(MeshBuilder& mesh, const ArenaDesign& arena) {
    for (const Outline& stone : Flagstones(arena.Edge(), 1.3f, 0.12f, 0.08f)) {
        const Vec2 middle = Middle(stone);
        const Color color = Lerp(kBasalt, kPaleBasalt, Noise(middle.x, middle.y));
        // Stones darken towards the edge: one whose middle lies 5 units out is halfway from 3.5 to
        // 6.5, so it goes 0.225 of the way to black rock.
        mesh.Add(*Decal(stone, Lerp(color, kBlackRock, 0.45f * InverseLerp(3.5f, 6.5f, glm::length(middle)))));
    }
    // Each layer of the centre piece lies 0.004 above the one before, up to 0.016, because faces
    // at one height would flicker through each other.
    mesh.Sides(32).Disc(2.35f).At(0, 0.004f, 0).Paint(kJoint).Disc(2.05f).At(0, 0.008f, 0).Paint(Color::Hex(0x8E83A8));
    mesh.Add(*Decal(Outlines::Star(12, 1.8f, 1.2f), kAsh)).At(0, 0.012f, 0);
    mesh.Disc(1.02f, 0.9f).At(0, 0.016f, 0).Paint(Color::Hex(0x8E83A8));
}

// Columns stand round the stack, each broken off at a height of its own.
void Body(MeshBuilder& mesh, const ArenaDesign& arena) {
    // Faces that look up stay plain basalt. The others redden with depth, from y -1.2 down to the
    // lake at -3.4, so a point at -2.3 is half hot.
    const auto heated = [](Vec3 p, Vec3 normal) {
        return normal.y > 0.7f ? kBasalt : Lerp(kBlackRock, kHotRock, InverseLerp(-1.2f, kLake.level, p.y));
    };
    mesh.Add(*arena.Band({{0.97f, -0.5f}, {1.025f, -0.42f}, {1.025f, -0.08f}, {1, 0}}, 8))
        .Faceted()
        .Paint(kBlackRock, kBasalt);
    mesh.Add(*arena.Band({{0.86f, -3.5f}, {0.96f, -0.4f}}, 8)).Faceted().Paint(heated);
    // Steps of 9 degrees give 40 columns. With noise from 0 to 1 their tops lie between -1.1 and
    // -2.9, and the rim offset shrinks with the top, from 0.285 to 0.015.
    for (float degrees = 0; degrees < 360; degrees += 9) {
        const float top = -1.1f - 1.8f * Noise(degrees);
        mesh.Sides(6)
            .Lathe({{0.6f, -3.5f}, {0.58f, top}, {0, top}})
            .Faceted()
            .Turned(0, degrees, 0)
            .At(arena.Rim(degrees, 0.45f + 0.15f * top))
            .Paint(heated);
    }
}

Shape Crystals(Color color) {
    MeshBuilder cluster;
    for (const float turn : {0.0f, 120.0f, 250.0f}) {
        cluster.Sides(5)
            .Lathe({{0.1f, 0}, {0.16f, 0.5f}, {0, 0.75f}})
            .Faceted()
            .Paint(color, Lerp(color, kWhite, 0.6f));
        // One number drives size, lean and heading: turns of 0, 120 and 250 give scales of 1, 0.8
        // and 0.58 and leans of about 8, 25 and 44 degrees.
        cluster.Scaled(1 - turn / 600).Turned(8 + turn / 7, turn, 0);
    }
    return cluster.Build();
}

void Fixtures(MeshBuilder& mesh, const ArenaDesign& arena) {
    for (const float degrees : kBrazierDegrees) {
        const Vec3 foot = arena.Rim(degrees, 0.2f);
        mesh.Sides(6).Lathe({{0.36f, 0}, {0.24f, 0.95f}}).Faceted().At(foot).Paint(kBlackRock, kPaleBasalt);
        mesh.Sides(8)
            .Lathe({{0.2f, 0.92f}, {0.4f, 1.08f}, {0.45f, 1.3f}, {0.36f, 1.3f}, {0, 1.2f}})
            .At(foot)
            .Paint(kBronze);
    }
    for (const float degrees : {-55.0f, -4.0f, 58.0f, 146.0f, 214.0f})
        mesh.Add(*Crystals(Noise(degrees) < 0.5f ? kGem : kJade))
            .Scaled(1.1f)
            .Turned(0, degrees, 0)
            .At(arena.Rim(degrees, 0.55f));
}

// The lava shows in the joints, more brightly towards the edge.
void Glow(MeshBuilder& mesh, const ArenaDesign& arena) {
    // The sheet lies 0.01 down, under the flagstones that Markings lays without raising them, so
    // it is seen in the gaps. With a radius of 6.1 the colour changes at about 5.8 and 4.27 units
    // from the middle.
    mesh.Add(*arena.Band({{1, -0.01f}, {0.82f, -0.01f}, {0.55f, -0.01f}, {0, -0.01f}}, 8)).Paint([&](Vec3 p, Vec3) {
        const float out = glm::length(p) / arena.radius;
        return out > 0.95f ? kBrightLava : out > 0.7f ? kLava : kJoint;
    });
    for (const float degrees : kBrazierDegrees)
        mesh.Sides(6).Cone(0.34f, 0.3f).At(arena.Rim(degrees, 0.2f, kBrazierHeight + 0.15f)).Paint(kLava, kBrightLava);
    // Twenty-four marks at 2.2, the middle of the dark ring that Markings leaves between its discs
    // of 2.05 and 2.35.
    for (float degrees = 0; degrees < 360; degrees += 15)
        mesh.Add(*Decal(Outlines::Polygon(4, 0.1f), kLava))
            .Scaled(1.7f, 1, 1)
            .Turned(0, degrees, 0)
            .At(Around(degrees, 2.2f, 0.01f));
}

// In the shadow map a link is a few texels across, and an upright ring casts as a slab of about its own area.
FenceLook Chains() {
    MeshBuilder post, panel, shadow;
    post.Sides(5).Lathe({{0.21f, 0}, {0.16f, 0.7f}, {0, 0.95f}}).Faceted().Paint(kBlackRock, kAsh);
    for (int link = -2; link <= 2; ++link) {
        const float z = 0.19f * static_cast<float>(link);
        // The remainder of -1 is -1, which still counts as true, so the links on both sides of the
        // middle alternate alike: flat box, ring, flat box, ring, flat box.
        if (link % 2) {
            panel.Sides(6).Torus(0.09f, 0.032f).Scaled(1, 1, 1.45f).Turned(0, 0, 90);
            shadow.Box({0.064f, 0.19f, 0.28f});
        } else {
            panel.Box({0.07f, 0.06f, 0.2f});
            shadow.Box({0.07f, 0.06f, 0.2f});
        }
        // The chain sags along a parabola: 0.42 high in the middle and about 0.53 at the end
        // links, where z is 0.38. The pitch of -70 * z roughly follows its slope. Panel and shadow
        // get the same move, or the shadow would part from the links.
        for (MeshBuilder* mesh : {&panel, &shadow}) mesh->Turned(-70 * z, 0, 0).At(0, 0.42f + 0.75f * z * z, z);
        panel.Paint(kSteel);
    }
    return {post.Build(), panel.Build(), shadow.Build()};
}

TreeLook Idol(float turn, Color gem) {
    MeshBuilder plinth, body, head;
    plinth.Box({0.95f, 0.36f, 0.85f}, 0.06f).At(0, 0.16f, 0).Paint(kBasalt);
    body.Using(kIdolStone).Box({0.72f, 0.7f, 0.6f}, 0.1f).At(0, 0.66f, 0);
    body.Box({0.2f, 0.46f, 0.3f}, 0.06f).Turned(0, 0, -14).At(0.4f, 0.72f, -0.14f).Mirrored();
    body.Sides(4).Sphere(0.15f).Faceted().At(0, 0.68f, -0.3f).Paint(gem);
    head.Using(kIdolStone).Box({0.95f, 1.05f, 0.8f}, 0.12f).At(0, 1.5f, 0);
    head.Box({0.16f, 0.5f, 0.26f}).At(0.52f, 1.5f, 0).Paint(kBronze).Mirrored();
    head.Box({0.4f, 0.12f, 0.16f}).Turned(0, 0, 14).At(0.22f, 1.82f, -0.42f).Paint(kBasalt).Mirrored();
    head.Box({0.22f, 0.15f, 0.06f}).At(0.22f, 1.67f, -0.4f).Paint(kBrightLava).Mirrored();
    head.Sides(4).Cone(0.17f, 0.36f, 0.06f).Faceted().At(0, 1.58f, -0.4f).Paint(kPaleBasalt);
    head.Box({0.62f, 0.24f, 0.06f}).At(0, 1.22f, -0.4f).Paint(kInk);
    // Mirroring makes four teeth, at 0.07 and 0.21 to either side. Their z of -0.435 is just in
    // front of the mouth, whose box ends at -0.43; level with it they would flicker.
    for (const float x : {0.07f, 0.21f}) head.Quad({0.11f, 0.11f}).At(x, 1.28f, -0.435f).Paint(kWhite).Mirrored();
    for (const float lean : {-44.0f, -22.0f, 0.0f, 22.0f, 44.0f}) {
        head.Sides(4).Lathe({{0.04f, 0.3f}, {0.17f, 0.85f}, {0, 1.1f}}).Scaled(1, 1, 0.4f).Faceted();
        // The comparison is exact because the leans are whole numbers. The spikes at -22 and 22
        // are bronze, and the middle and outer ones take the gem's colour.
        head.Paint(std::abs(lean) == 22 ? kBronze : gem).Turned(0, 0, lean).At(0, 1.6f, 0.1f);
    }
    // The three parts stay separate shapes but turn about the same upright axis, so they still
    // fit. Rebuilding each as a single part lets one Turned carry it whole.
    const auto turned = [=](const MeshBuilder& part) {
        return MeshBuilder().Add(*part.Build()).Turned(0, turn, 0).Build();
    };
    return {turned(plinth), turned(body), turned(head)};
}

BoxLook GoldOre() {
    constexpr Color kOre = Color::Hex(0x9A5A4A);
    MeshBuilder ore;
    ore.Box(Vec3(kBoxSide), 0.14f).Warped(Roughen(Vec3(0.03f), 1)).Faceted().Paint(kOre, Color::Hex(0xC98462));
    for (float i = 0; i < 7; ++i) {
        // Five nuggets ring the sides at 72 degree steps. The last two sit near the top at 0.38,
        // at 850 and 1020 degrees, which come round to 130 and 300.
        const Vec3 at = i < 5 ? Around(72 * i, 0.4f, 0.4f * Noise(i) - 0.15f) : Around(170 * i, 0.13f, 0.38f);
        ore.Sides(4)
            .Lathe({{0, -0.16f}, {0.17f, 0}, {0, 0.16f}})
            .Faceted()
            .Turned(i * 40, i * 70, 0)
            .At(at)
            .Paint(kBrightLava);
    }
    return {ore.Build(), kOre};
}

// A point of the great volcano's flank, from its foot at 0 to its lip at 1.
Vec2 Flank(float t) { return {Lerp(4.0f, 0.95f, std::pow(t, 0.65f)), kPeakHeight * t}; }

void Backdrop(MeshBuilder& mesh, const ArenaDesign&) {
    mesh.Sides(14)
        .Lathe({Flank(0), Flank(0.15f), Flank(0.4f), Flank(0.7f), Flank(1)})
        .Faceted()
        .Paint(kCrust, kBlackRock)
        .At(kPeak);
    // A crag is packed as x, z, width and height. The unit profile is roughened before it is
    // scaled, so the bumps grow with the rock, and it starts at -0.1 so that the foot is sunk
    // below the lake's surface.
    for (const Vec4& crag : {Vec4(-6, 37, 3, 4.6f), Vec4(6.6f, 36, 2.6f, 3.8f), Vec4(-16, 28, 3, 4.4f),
                             Vec4(17, 27, 3, 3.6f), Vec4(-12.4f, 3, 1.2f, 2.8f), Vec4(12.6f, -1, 1.1f, 2.4f),
                             Vec4(-4, 15, 0.9f, 1.8f), Vec4(4.4f, -12, 0.9f, 1.6f)}) {
        mesh.Sides(6)
            .Lathe({{1, -0.1f}, {0.6f, 0.35f}, {0.35f, 0.75f}, {0, 1}})
            .Warped(Roughen({0.12f, 0.06f, 0.12f}, crag.x));
        mesh.Scaled(crag.z, crag.w, crag.z).Faceted().Paint(kCrust, kBlackRock).At(crag.x, kLake.level, crag.y);
    }
}

// The plates of crust that float on the lake, further apart where it is hotter.
Shape Crust() {
    MeshBuilder crust;
    for (const Outline& plate : Flagstones(Outlines::Polygon(12, 32), 3.9f, 0.7f, 0.3f)) {
        const Vec2 middle = Middle(plate);
        const Vec3 at{middle.x, 0, middle.y};
        const float out = glm::length(middle);
        // Plates nearer than 9.2 would lie under the stack, whose radius is 6.1, or crowd its
        // foot.
        if (out < 9.2f || out > 29) continue;
        crust.Add(
            *Decal(plate, Lerp(Color::Hex(0xD9402A), kCrust, InverseLerp(8, 15, out) * (0.7f + 0.3f * Noise(out)))));
        // Scaling works about the origin, so the plate is brought there and put back; otherwise it
        // would slide towards the middle of the lake. Plates shrink at both ends of the range: at
        // 11.5 and at 25.5 the factor is 0.775.
        crust.At(-at).Scaled(Lerp(0.55f, 1.0f, std::min(InverseLerp(8, 15, out), InverseLerp(30, 21, out)))).At(at);
    }
    return crust.Build();
}

Shape Eruption() {
    MeshBuilder lava;
    // Scaled, the plug is 1.08 wide against the lip's 0.95, so it covers the rim of the crater.
    lava.Sides(12)
        .Lathe({{1.5f, -0.25f}, {1.5f, 0}, {1, 0.15f}, {0, 0.2f}})
        .Scaled(0.72f)
        .At(0, kPeakHeight, 0)
        .Paint(kLava, kBrightLava);
    for (const float degrees : {142.0f, 181.0f, 220.0f}) {
        const auto course = [=](float t) {
            // The course runs from the lip at t 0 to the foot at t 1, hence the reversed argument.
            // Inside the sine the bare degrees are just a phase, so that the three streams wind
            // differently, by up to 6 degrees.
            const Vec2 flank = Flank(1 - t);
            return Around(degrees + 6 * std::sin(t * 7 + degrees), flank.x, flank.y + 0.1f);
        };
        lava.Add(*Stroke(Trace(12, course), 0.52f, kLava, false)).At(0, 0.12f, 0);
        // The bright core lies 0.08 above the wider stream, or it would be buried in it.
        lava.Add(*Stroke(Trace(12, course), 0.2f, kBrightLava, false)).At(0, 0.2f, -0.05f);
    }
    return lava.Build();
}

Shape Flame() {
    MeshBuilder flame;
    flame.Sides(7)
        .Lathe({{0.22f, 0}, {0.33f, 0.2f}, {0.2f, 0.5f}, {0, 0.85f}})
        .Paint(Color::Hex(0xFF5A1F), Color::Hex(0xE82A2A));
    // The inner flame reaches z -0.37 where the outer one ends at -0.33, so it shows through on
    // that side.
    return flame.Lathe({{0.12f, 0}, {0.2f, 0.17f}, {0, 0.55f}})
        .At(0, 0.03f, -0.17f)
        .Paint(Color::Hex(0xFFF6C8), kBrightLava)
        .Build();
}

Shape Serpent() {
    constexpr float kCourse = 8;
    MeshBuilder serpent, head;
    for (const float hump : {1.0f, 2.0f, 3.0f}) {
        // An arch starts and ends 0.15 under the surface. The first rises to 0.66 and the third to
        // 0.38, so the body tapers towards the tail.
        const auto arch = [=](float t) {
            return Around(-12.5f * hump + 4 * std::cos(t * kPi), kCourse,
                          (0.95f - 0.14f * hump) * std::sin(t * kPi) - 0.15f);
        };
        serpent.Add(*Tube(Trace(7, arch), 0.3f - 0.03f * hump, 0.3f - 0.03f * hump, 6, {kJade}));
        for (const float t : {0.3f, 0.5f, 0.7f})
            serpent.Sides(4).Cone(0.13f, 0.3f).At(arch(t) + kUp * 0.32f).Paint(kGem);
    }
    head.Add(*Tube({{0, -0.2f, 0.4f}, {0, 0.6f, 0.35f}, {0, 1.2f, 0.1f}}, 0.32f, 0.27f, 6, {kJade}));
    head.Sides(8).Limb({0, 1.35f, 0}, {0, 1.25f, -0.5f}, 0.42f, 0.3f).Paint(kJade);
    head.Sides(4).Cone(0.1f, 0.45f).Turned(25, 0, -15).At(0.22f, 1.85f, 0.2f).Paint(kWhite).Mirrored();
    AddEyes(head, {0, 1.66f, -0.2f}, 0.48f, 0.18f, 55);
    // The head is built at the origin and added as one part, so this turn and move carry it alone;
    // the humps already lie on the course.
    return serpent.Add(*head.Build()).Turned(0, -90, 0).At(0, 0, kCourse).Build();
}

void Extras(SceneObject& ground) {
    // The shapes are static, so they are built on the first call and shared by later ones.
    static const Shape eruption = Eruption(), flame = Flame(), serpent = Serpent();
    static const Shape puff = MeshBuilder().Sides(10).Sphere(0.5f).Build();
    static const std::vector<Shape> crust = Sectors(*Crust(), 12);
    SceneObject& drift = At(ground.AddChild("Crust"), {0, kLake.level + 0.03f, 0});
    for (const Shape& part : crust) AddUnlit(drift, "Part", part);
    Spin(drift, {0, -0.8f, 0});
    // The mesh lies 8 units from its own origin, so spinning the object about the middle of the
    // arena makes the serpent swim round it.
    SceneObject& swimmer = At(AddScenery(ground, "Serpent", serpent), {0, kLake.level, 0});
    swimmer.transform.SetLocalEuler({0, 100, 0});
    Spin(swimmer, {0, 9, 0});
    At(AddUnlit(ground, "Eruption", eruption), kPeak);
    const Gradient flicker{{{kWhite, 0}, {Color::Hex(0xFFD6A0), 0.5f}, {kWhite, 1}}, {}};
    for (const float degrees : kBrazierDegrees) {
        // Here 6.4 is a distance from the middle, not a rim offset as in Fixtures and Glow, so a
        // new arena radius needs a new value. The noise below gives the fires different timings
        // and keeps them out of step.
        SceneObject& fire = At(AddUnlit(ground, "Flame", flame), Around(degrees, 6.4f, kBrazierHeight));
        Pulse(fire, {0.88f, 1.25f, 0.88f}, 0.3f + 0.1f * Noise(degrees));
        ColorRun(fire, flicker, 1.1f + 0.4f * Noise(degrees, 1));
    }

    ParticleSystem& smoke = AddDrift(ground, "Smoke", kPeak + kUp * kPeakHeight, {1, 0.2f, 1}, {0, 0, -18});
    smoke.mesh = puff;
    smoke.material = Material::Lit(Color::Hex(0x9C6A88));
    smoke.rateOverTime = 2;
    smoke.startLifetime = 4;
    smoke.startSpeed = {0.7f, 1};
    smoke.startSize = {0.9f, 1.7f};

    ParticleSystem& bubbles = AddDrift(ground, "Bubbles", {0, kLake.level, 0}, {17, 0, 19});
    bubbles.mesh = puff;
    bubbles.material = Material::Lit(kLava);
    bubbles.material->emission = {0.3f, 0.2f, 0};
    bubbles.rateOverTime = 5;
    bubbles.startLifetime = 2;
    bubbles.startSpeed = 0;
    bubbles.startSize = {0.35f, 0.8f};

    ParticleSystem& embers = AddDrift(ground, "Embers", {0, kLake.level, 0}, {24, 0, 26});
    embers.rateOverTime = 14;
    embers.startLifetime = 4;
    embers.startSpeed = {0.9f, 1.8f};
    embers.startSize = {0.1f, 0.2f};
    embers.startColors = {kBrightLava, kLava};
}

}  // namespace

ArenaDesign VolcanoDesign() {
    ArenaDesign arena;
    arena.sky = {Color::Hex(0x3A1A52), Color::Hex(0xFF6A3A), kLava};
    arena.daylight = {.sun = {0.52f, 0.44f, 0.3f},
                      .sky = {0.6f, 0.6f, 0.76f},
                      .ground = {0.92f, 0.68f, 0.58f},
                      .rim = {1, 0.8f, 0.55f}};
    // Radius and corners come before the calls to arena.Rim below, which run at once on the
    // half-filled design.
    arena.radius = 6.1f;
    arena.corners = 8;
    arena.body = Body;
    arena.expanse = kLake;
    // Five of the eight sides are fenced; those centred on 90, 180 and 270 degrees stay open.
    arena.fences = {{-67.5f, -22.5f}, {-22.5f, 22.5f}, {22.5f, 67.5f}, {112.5f, 157.5f}, {202.5f, 247.5f}};
    arena.fence = Chains();
    arena.trees = {{arena.Rim(-36, 0.8f), Idol(-22, kGem)}, {arena.Rim(36, 0.8f), Idol(22, kJade)}};
    arena.boxes = {arena.Rim(-17, 1.2f), arena.Rim(122, 1.1f), arena.Rim(238, 1.1f)};
    arena.box = GoldOre();
    arena.weaponCrates = {{arena.Rim(17, 1.3f), "bat"}};
    arena.markings = Markings;
    arena.fixtures = Fixtures;
    arena.glow = Glow;
    arena.backdrop = Backdrop;
    arena.flight = Skein(Bird(kBlackRock, kInk, kBrightLava), 4, arena);
    arena.extras = Extras;
    return arena;
}

}  // namespace kb
