/*
 * Builds the cake and its surroundings from a few sweets that are modelled once and reused at many
 * sizes. Markings ices the top, Body stacks the layers and the plate under it, and Fixtures and
 * Flames put candles and their fire on the far edge, working from the same angles and height.
 * Extras then adds the floating doughnuts and recolours the flames on the finished ground.
 * CandyDesign gathers it all, and sets the cake's size and squareness before it asks for points on
 * the edge.
 */
#include "content/arenas/arenas.h"

// A square birthday cake on its stand, among doughnuts and candyfloss, under a rainbow.
namespace kb {
namespace {

using namespace scenery;

constexpr Color kIcing = Color::Hex(0xFFC2DA), kPaleIcing = Color::Hex(0xFFD0E3), kBerry = Color::Hex(0xFF7DB4);
constexpr Color kCream = Color::Hex(0xFFF9F0), kSponge = Color::Hex(0xFFD488), kChocolate = Color::Hex(0x8A4B38);
constexpr Color kCherry = Color::Hex(0xF5365C), kMint = Color::Hex(0x5FE6C0), kLemon = Color::Hex(0xFFE14D);
constexpr Color kGrape = Color::Hex(0xA77BFF), kBlue = Color::Hex(0x5CC4FF), kWafer = Color::Hex(0xEDAE62);
constexpr Color kSweets[] = {kMint, kLemon, kGrape, kBlue, kCherry};
constexpr Sky kSky{Color::Hex(0x9C8CFA), Color::Hex(0xD3B4FF), Color::Hex(0xB5F2EA)};
// Shared by Fixtures and Flames, so that each flame stays on its candle when these change.
constexpr float kCandleDegrees[] = {-11, 0, 11};
constexpr float kCandleHeight = 1.75f;

// Drops the sign and the fraction, then wraps round the five sweets, so any small number will do:
// the candles pass 0, 11 and 22 and get the colours 0, 1 and 2.
Color Sweet(float n) { return kSweets[static_cast<std::size_t>(std::abs(n)) % std::size(kSweets)]; }

Shape Sprinkle(Color color) {
    return Decal({{-0.1f, 0.04f}, {0.1f, 0.04f}, {0.135f, 0}, {0.1f, -0.04f}, {-0.1f, -0.04f}, {-0.135f, 0}}, color);
}

// One unit in radius and 1.3 high; callers scale it to fit.
Shape Dollop(Color color, int sides) {
    return MeshBuilder().Sides(sides).Lathe({{0.8f, 0}, {1, 0.35f}, {0.6f, 0.8f}, {0, 1.3f}}).Paint(color).Build();
}

void AddCherry(MeshBuilder& mesh, Vec3 at, float radius) {
    mesh.Sides(8).Sphere(radius).At(at).Paint(kCherry);
    // The stalk is modelled for a cherry of radius 1 and scaled with it. It starts at 0.8, inside
    // the fruit.
    mesh.Add(*Tube({{0, 0.8f, 0}, {0.15f, 1.7f, 0}, {0.6f, 2.3f, 0}}, 0.12f, 0.1f, 3, {kChocolate}))
        .Scaled(radius)
        .At(at);
}

void Markings(MeshBuilder& mesh, const ArenaDesign& arena) {
    const Vec2 across = Normalized(Vec2(1, 1));
    for (int i = -8; i < 8; ++i) {
        const float from = 0.9f * static_cast<float>(i);
        // Each cut keeps what lies on one side of a line, so the pair leaves a diagonal strip 0.9
        // wide. The sixteen strips span -7.2 to 7.2, which covers the rounded corners at about
        // 7.03; a larger cake needs more of them, as no tiles lie beneath. A strip that misses the
        // floor is empty and is passed over.
        const Outline stripe = Cut(Cut(arena.Edge(), -across, -from), across, from + 0.9f);
        if (!stripe.empty()) mesh.Add(*Decal(stripe, i % 2 ? kIcing : kPaleIcing));
    }
    Outline doily, heart;
    for (float degrees = 0; degrees < 360; degrees += 3.75f) {
        // The absolute sine makes 16 scallops, each drawn with six of the 96 points, between
        // radius 2.25 and 2.47. The dots below are offset by 11.25 degrees to sit at the middle of
        // a scallop and not at a notch.
        const Vec3 point = Around(degrees, 2.25f + 0.22f * std::abs(std::sin(8 * degrees * kDegToRad)));
        doily.emplace_back(point.x, point.z);
    }
    for (float step = 0; step < 32; ++step) {
        const float t = step * kPi / 16;
        // The well-known heart curve in 32 points, about 1.5 to either side. The cube keeps the
        // sine's sign, which gives the left half, and the added 2 moves the heart back to the
        // doily's middle.
        heart.push_back(0.095f * Vec2(16 * std::pow(std::sin(t), 3.0f), 2 + 13 * std::cos(t) - 5 * std::cos(2 * t) -
                                                                            2 * std::cos(3 * t) - std::cos(4 * t)));
    }
    mesh.Add(*Decal(doily, kCream)).At(0, 0.006f, 0).Add(*Decal(heart, kIcing)).At(0, 0.012f, 0);
    for (float i = 0; i < 16; ++i)
        mesh.Sides(7).Disc(0.085f).At(Around(22.5f * i + 11.25f, 2.14f, 0.012f)).Paint(kIcing);
    for (float i = 0; i < 90; ++i) {
        mesh.Add(*Sprinkle(i < 20 ? kWhite : Lerp(Sweet(i), kWhite, 0.15f))).Turned(0, 360 * Noise(i), 0);
        // Multiplying two Noise values favours small insets, which gathers the sprinkles near the
        // edge and keeps the middle clearer.
        mesh.At(arena.Rim(i * 137.5f, 0.45f + 2.4f * Noise(i, 1) * Noise(i, 2), 0.01f));
    }
}

void Body(MeshBuilder& mesh, const ArenaDesign& arena) {
    mesh.Add(*arena.Band({{1.025f, -0.45f}, {1.03f, -0.14f}, {1, 0}})).Paint(kBerry);
    // The top of the next layer, starting 0.05 above the lip's lower end so that no gap shows. The
    // five depths add up to 3, so it ends at -3.4, and the plate is then built round that height.
    float top = -0.4f;
    for (const auto& [depth, color] :
         {std::pair(0.95f, kSponge), {0.3f, kCream}, {0.7f, kChocolate}, {0.25f, kCherry}, {0.8f, kSponge}}) {
        // The thin fillings swell to 1.012 at their foot, as if squeezed out between the thicker
        // layers.
        mesh.Add(*arena.Band({{depth < 0.5f ? 1.012f : 1, top - depth}, {1, top}}, 32)).Paint(color);
        top -= depth;
    }
    // Drips hang from the right side, round the front, to the left; the far side is out of the
    // camera's view and goes without. Their upper ends reach up into the lip.
    for (float degrees = 84; degrees < 280; degrees += 6.5f) {
        const float length = 0.12f + 0.5f * Noise(degrees);
        mesh.Sides(6).Lathe({{0, -length - 0.24f}, {0.2f, -length - 0.15f}, {0.27f, -length + 0.05f}, {0.26f, 0.2f}});
        mesh.At(arena.Rim(degrees, 0.03f, -0.42f)).Paint(kBerry);
    }
    mesh.Add(*arena.Band({{1.18f, top - 0.1f}, {1.2f, top + 0.15f}, {1.14f, top + 0.15f}})).Paint(kMint);
    // The plate's inside runs in to 0.98, just under the cake, whose sides are at 1, so no ring is
    // left open between them.
    mesh.Add(*arena.Band({{1.14f, top + 0.15f}, {0.98f, top}})).Paint(kWhite);
    for (float i = 0; i < 13; ++i)
        mesh.Add(*Dollop(Sweet(i), 8)).Scaled(0.36f).At(arena.Rim(96 + 14 * i, -0.38f, top + 0.03f));
}

void Fixtures(MeshBuilder& mesh, const ArenaDesign& arena) {
    for (const float degrees : kCandleDegrees) {
        const Vec3 foot = arena.Rim(degrees, -0.02f);
        mesh.Add(*Tube(Trace(8, [&](float t) { return foot + kUp * (kCandleHeight * t); }), 0.13f, 0.13f, 7,
                       {Sweet(degrees + 11), kWhite}));
        // The wick is centred 0.04 above the candle and 0.08 high, so it ends where Flames starts
        // its fire, at 1.75 + 0.08.
        mesh.Sides(7).Cone(0.13f, 0.08f).At(foot + kUp * (kCandleHeight + 0.04f)).Paint(kCream);
    }
    for (const float degrees : {-45.0f, 45.0f, 135.0f, 225.0f}) {
        mesh.Add(*Dollop(kCream, 9)).Scaled(0.52f).At(arena.Rim(degrees, 0.3f));
        // The cream is 1.3 * 0.52 = 0.68 high and the cherry's underside is at 0.52, so the cherry
        // sits sunk into it.
        AddCherry(mesh, arena.Rim(degrees, 0.3f, 0.78f), 0.26f);
    }
    // One formula for both parts of the cane: up to t 0.55 the turn stays 0 and the stick climbs
    // to 1.6, and from there the height is held and the turn runs on to 198 degrees about a radius
    // of 0.36. The parts meet at (0, 1.6), without a step.
    const auto crook = [](float t) {
        const float turn = std::max(t - 0.55f, 0.0f) / 0.45f * 1.1f * kPi;
        return Vec3(0.36f - 0.36f * std::cos(turn), 1.6f * std::min(t / 0.55f, 1.0f) + 0.36f * std::sin(turn), 0);
    };
    const Shape cane = Tube(Trace(14, crook), 0.12f, 0.11f, 6, {kCherry, kWhite});
    // Stands at the end of the far fence, and its mirror image at the other end.
    mesh.Add(*cane).At(arena.Rim(68, 0.1f)).Mirrored();
}

void Flames(MeshBuilder& mesh, const ArenaDesign& arena) {
    for (const float degrees : kCandleDegrees) {
        mesh.Sides(7)
            .Lathe({{0, 0}, {0.12f, 0.1f}, {0.11f, 0.22f}, {0, 0.46f}})
            .Paint(Color::Hex(0xFFF59B), Color::Hex(0xFF9426));
        mesh.At(arena.Rim(degrees, -0.02f, kCandleHeight + 0.08f));
    }
}

FenceLook ChocolateBars() {
    MeshBuilder post, panel;
    post.Sides(7)
        .Lathe({{0.21f, 0}, {0.18f, 0.52f}, {0.12f, 0.68f}, {0, 0.73f}})
        .Paint(Color::Hex(0x2CC9A8), Color::Hex(0x9CF7DC));
    panel.Box({0.1f, 0.54f, 1}).At(0, 0.27f, 0).Paint(Color::Hex(0x74392C));
    // The squares are twice as thick as the bar behind them and so stand out by 0.05 on both
    // sides.
    for (const float z : {-0.17f, 0.17f})
        panel.Box({0.2f, 0.4f, 0.28f}).At(0, 0.28f, z).Paint(kChocolate, Color::Hex(0xB36F4E));
    return {post.Build(), panel.Build()};
}

// Needs at least one colour, as the first is also used for the bow on the stick.
TreeLook Lollipop(const std::vector<Color>& colors, float height) {
    MeshBuilder stick, head;
    stick.Sides(6).Cylinder(0.075f, height).At(0, height / 2, 0).Paint(kWhite);
    stick.Sides(4).Cone(0.16f, 0.34f).Turned(0, 0, 80).At(0.17f, height - 1.05f, -0.06f).Paint(colors[0]).Mirrored();
    head.Add(*Gored(
        {{0.72f, -0.12f}, {0.82f, 0}, {0.72f, 0.12f}, {0.54f, 0.14f}, {0.36f, 0.15f}, {0.18f, 0.16f}, {0, 0.16f}}, 8,
        colors, 2));
    // Twists the wedges into a swirl, more the further out: about 40 degrees at radius 0.36 and 79
    // at 0.72, beyond which the rim turns as one. It turns about y, so it must come before the
    // head is tipped up to face the camera. The closely spaced points of the profile are what let
    // the stripes curve.
    head.Warped([](Vec3 p) { return FromEuler(0, 110 * std::min(glm::length(Vec2(p.x, p.z)), 0.72f), 0) * p; });
    head.Turned(-75, 0, 0).At(0, height, -0.1f);
    return {MeshBuilder().Add(*Dollop(kCream, 8)).Scaled(0.36f).Build(), stick.Build(), head.Build()};
}

BoxLook Present() {
    MeshBuilder present;
    present.Box(Vec3(0.74f))
        .At(0, -0.03f, 0)
        .Paint(kGrape)
        .Box({0.82f, 0.18f, 0.82f})
        .At(0, 0.28f, 0)
        .Paint(Lerp(kGrape, kWhite, 0.25f));
    // The ribbons are 0.84 across against the lid's 0.82, and end at 0.395 against its 0.37, so
    // they show on the sides and on top.
    present.Using(kLemon).Box({0.16f, 0.79f, 0.84f}).Box({0.84f, 0.79f, 0.16f});
    present.Sides(8).Torus(0.13f, 0.05f).Turned(90, 0, 0).Scaled(1.3f, 0.9f, 1.6f).At(0.17f, 0.5f, 0).Mirrored();
    return {present.Build(), kGrape};
}

Shape Doughnut(Color icing) {
    MeshBuilder doughnut;
    doughnut.Sides(14).Lathe({{0.4f, 0}, {0.6f, -0.28f}, {0.92f, -0.24f}, {1.06f, 0.02f}}).Paint(kWafer);
    // The icing starts at 1.08, just outside the dough at 1.06, and so hangs over it.
    doughnut.Lathe({{1.08f, 0}, {0.97f, 0.23f}, {0.72f, 0.33f}, {0.47f, 0.23f}, {0.38f, 0}}).Paint(icing);
    // Steps of 80 degrees reach nine places 40 apart before they repeat, which also keeps the
    // three white sprinkles from sitting side by side.
    for (float i = 0; i < 9; ++i)
        doughnut.Add(*Sprinkle(i < 3 ? kWhite : Sweet(i))).Turned(0, i * 110, 0).At(Around(i * 80, 0.72f, 0.34f));
    return doughnut.Build();
}

Shape IceCream(Color scoop) {
    MeshBuilder ice;
    ice.Add(*Gored({{0, -2.3f}, {0.8f, -0.2f}}, 10, {kWafer, kSponge}));
    ice.Sides(12)
        .Lathe({{0.75f, -0.3f}, {1, -0.15f}, {0.88f, 0.08f}, {0.82f, 0.5f}, {0.5f, 0.88f}, {0, 1}})
        .Paint(scoop, Lerp(scoop, kWhite, 0.4f));
    AddCherry(ice, {0, 1.15f, 0}, 0.24f);
    return ice.Build();
}

Shape Cupcake() {
    MeshBuilder cake;
    cake.Add(*Gored({{0, 0}, {0.75f, 0}, {1.05f, 1}}, 16, {kBlue, kWhite}));
    // Each tier is 0.62 * 1.3 = 0.81 high but only 0.4 above the last, so they sink into one
    // another. The top one ends at 2.53, inside the cherry.
    for (const float tier : {0.0f, 1.0f, 2.0f})
        cake.Add(*Dollop(tier == 1 ? kCream : kBerry, 12))
            .Scaled(1.2f - 0.32f * tier, 0.62f, 1.2f - 0.32f * tier)
            .At(0, 0.92f + 0.4f * tier, 0);
    AddCherry(cake, {0, 2.6f, 0}, 0.26f);
    return cake.Build();
}

void Backdrop(MeshBuilder& mesh, const ArenaDesign&) {
    mesh.Add(*Cupcake()).Scaled(0.95f).Turned(0, 0, -8).At(3.3f, 0.2f, 26);
    mesh.Add(*IceCream(kMint)).Scaled(1.3f).Turned(0, 0, 14).At(-12, -1, 24);
    mesh.Add(*IceCream(kBlue)).Scaled(1.2f).Turned(0, 0, -16).At(14, -0.5f, 26);
    mesh.Add(*IceCream(kLemon)).Scaled(1.2f).Turned(10, 0, -20).At(SeenAt({10.2f, 1}, 5));
    mesh.Add(*IceCream(kBerry)).Scaled(1.1f).Turned(10, 0, 24).At(SeenAt({-1.5f, -15}, 7));
}

void Clouds(MeshBuilder& mesh, const ArenaDesign&) {
    float radius = 7;
    for (const Color band : {kBerry, Color::Hex(0xFFB35C), kLemon, kMint, kBlue}) {
        // The bands are 0.52 wide and 0.5 apart, and the overlap closes the seams between them.
        // The arc is drawn flat and then stood up by the turn, with its middle at the top. It runs
        // 10 degrees past a half circle at each end, where the first two clouds, 2 nearer, cover
        // it.
        mesh.Add(*Stroke(Trace(22, [=](float t) { return Around(200 * t - 100, radius); }), 0.52f,
                         Lerp(band, kWhite, 0.2f), false));
        mesh.Turned(-90, 0, 0).At(0, -10.4f, 44);
        radius -= 0.5f;
    }
    for (const Vec4& cloud :
         {Vec4(-6.6f, -9.2f, 42, 1.6f), Vec4(6.6f, -9.2f, 42, 1.6f), Vec4(-5, 0.5f, 46, 1.3f),
          Vec4(SeenAt({-9.5f, -5}, 12), 1.5f), Vec4(SeenAt({9.5f, -8}, 16), 1.7f), Vec4(SeenAt({-4, 11}, 12), 1.4f)})
        mesh.Add(*Cloud(Color::Hex(0xFFF0F8), Color::Hex(0xFFB0D8), cloud.x)).Scaled(cloud.w).At(Vec3(cloud));
}

// Expects the ground to hold an object called "Glow" already, as the candles' colour runs on its
// material.
void Extras(SceneObject& ground) {
    static const Shape doughnuts[] = {Doughnut(kBerry), Doughnut(kChocolate)};
    const Vec3 places[] = {SeenAt({-10, 2.5f}, 3), SeenAt({3, 11}, 5), SeenAt({4.2f, -12.6f}, 7)};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // The tilt and the bob belong to the parent and the spin to the ring inside it, so the
        // ring turns about its own leaning axis. Each doughnut bobs half a second slower than the
        // one before, which keeps them out of step.
        SceneObject& tilt = At(ground.AddChild("Doughnut"), places[i]);
        tilt.transform.SetLocalScale(Vec3(1.35f));
        tilt.transform.SetLocalEuler({-25, 0, i % 2 ? 20 : -20});
        Bob(tilt, 0.5f, 2.4f + 0.5f * static_cast<float>(i));
        Spin(AddScenery(tilt, "Ring", doughnuts[i % 2]), {0, 25, 0});
    }
    // The candles burn in every flavour.
    ColorRun(ground.transform.FindDeep("Glow")->object,
             {{{kWhite, 0},
               {Color::Hex(0xFFC8E4), 0.25f},
               {Color::Hex(0xC8FFEC), 0.5f},
               {Color::Hex(0xFFF4B0), 0.75f},
               {kWhite, 1}},
              {}},
             6);
}

}  // namespace

ArenaDesign CandyDesign() {
    ArenaDesign arena;
    arena.sky = kSky;
    arena.daylight = {.sun = {0.36f, 0.36f, 0.2f}, .sky = {0.71f, 0.68f, 0.84f}, .ground = {0.78f, 0.68f, 0.72f}};
    // Set before the calls to Rim below, which measure from this edge.
    arena.radius = 5.8f;
    arena.squareness = 4.5f;
    arena.body = Body;
    // The corners are fenced, and the ways out are in the middle of the right, front and left
    // sides, 44 degrees each.
    arena.fences = {{-68, 68}, {112, 158}, {202, 248}};
    arena.fence = ChocolateBars();
    arena.trees = {{arena.Rim(-30, 0.55f), Lollipop({kCherry, kWhite}, 2.2f)},
                   {arena.Rim(30, 0.55f), Lollipop({kBlue, kLemon, kBerry, kMint}, 2.05f)}};
    arena.boxes = {arena.Rim(-19, 1.2f), arena.Rim(120, 1.2f), arena.Rim(240, 1.2f)};
    arena.box = Present();
    arena.weaponCrates = {{arena.Rim(20, 1.3f), "mallet"}};
    arena.markings = Markings;
    arena.fixtures = Fixtures;
    arena.glow = Flames;
    arena.backdrop = Backdrop;
    arena.clouds = Clouds;
    arena.flight = Skein(Bird(kBerry, kGrape, kLemon), 4, arena);
    arena.extras = Extras;
    return arena;
}

}  // namespace kb
