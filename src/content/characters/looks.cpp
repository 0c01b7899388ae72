/*
 * Describes the twelve fighters' costumes as FighterLook values. Each function writes small
 * lambdas that model headgear, chest gear and sometimes a trailing part, then returns them with
 * colours and proportions; fields it leaves out keep FighterLook's defaults. The lambdas get the
 * finished look as an argument, so a colour read from it follows the field. Shapes go into a
 * shared MeshBuilder in which Sides and Using hold until they are set again, while Turned, At,
 * Scaled and Paint act on the part just added, so the order of calls matters. The face looks along
 * positive z.
 */
#include "content/characters/looks.h"

#include "content/fighter/gear.h"

namespace kb {
namespace {

using namespace Gear;
using enum FighterLook::Eyes;
using Look = const FighterLook&;

constexpr float kWide = FighterLook::kHeadWidth;
constexpr Color kInk = Color::Hex(0x231D4F), kCream = Color::Hex(0xFFF4DE), kGold = Color::Hex(0xFFC72B);
constexpr Color kRed = Color::Hex(0xF03A40), kOrange = Color::Hex(0xFF7F2A), kSky = Color::Hex(0x45C8FF);
constexpr Color kSteel = Color::Hex(0xC4D0E6), kIron = Color::Hex(0x7683A8), kLeather = Color::Hex(0x7A4628);

void Nose(MeshBuilder& head, Look look, float radius) {
    // Multiplying the skin by a pale pink leaves red whole and lowers green and blue, so the nose
    // is a ruddier shade of whatever skin the look has.
    Ball(head.Sides(7), {0, -0.055f, 0.335f}, {radius * 1.15f, radius, radius}).Paint(look.skin * Color::Hex(0xFFD6CC));
}

void Moustache(MeshBuilder& head, Color color, Vec3 tip, float thickness) {
    // One half is drawn, from under the nose to the tip, and mirrored. It swells from half the
    // thickness to the full one and then tapers to nothing: 0.042 gives 0.021, 0.042, 0.0315 and
    // 0.
    Curl(head.Sides(5).Using(color), {0, -0.09f, 0.325f}, {tip.x * 0.6f, -0.17f, 0.33f}, tip,
         {thickness * 0.5f, thickness, thickness * 0.75f, 0})
        .Mirrored();
}

// Over the ears and down to the nape.
void Hair(MeshBuilder& head, Color color) { Hood(head.Sides(14).Using(color), 0.358f, {88, 92}).Turned(30, 0, 0); }

// A ring of fur or cloth under the chin.
void Collar(MeshBuilder& chest, Color color, float radius, float thickness) {
    // The profile is open on the inside, where the trunk hides it. The thickness must stay below
    // the radius: 0.23 and 0.075 run from 0.155 to 0.305, but a thicker ring would cross the axis.
    const float t = thickness;
    chest.Sides(10)
        .Lathe({{radius - t, -t},
                {radius + t * 0.4f, -t * 0.8f},
                {radius + t, 0},
                {radius + t * 0.4f, t * 0.8f},
                {radius - t, t}})
        .Scaled(1, 1, 0.9f)
        .At(0, 0.16f, 0)
        .Paint(color);
}

void Skirt(MeshBuilder& chest, Color color, float hem, float radius) {
    // The hem is a height, so it is negative and must lie below the waist at -0.19; -0.33 gives a
    // skirt 0.14 long. Starting on the axis closes the underside, which is hollowed by 0.03.
    chest.Sides(12).Lathe({{0, hem + 0.03f}, {radius, hem}, {0.235f, -0.19f}}).Scaled(1, 1, 0.9f).Paint(color);
}

// A round stud on the front of the trunk.
MeshBuilder& Stud(MeshBuilder& chest, Vec3 at, float radius, Color color) {
    // Turned from upright to face forward, then moved. There is no back face, so the rim reaches
    // 0.03 behind the given point to be sunk in what it sits on. A further turn by the caller
    // swings the stud about the origin, which some looks use to carry it round the body.
    return chest.Lathe({{radius, -0.03f}, {radius, 0.01f}, {0, 0.022f}}).Turned(90, 0, 0).At(at).Paint(color);
}

MeshBuilder& Star(MeshBuilder& mesh, float radius, Color color) {
    // The half turn sets the star the other way up. It is left at the origin, so callers place it
    // themselves.
    return Plate(mesh, Outlines::Star(5, radius, radius * 0.5f), 0.04f).Turned(0, 0, 180).Paint(color);
}

}  // namespace

FighterLook Looks::Rookie() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        const Color roots = Color::Hex(0x1F7BF0);
        Hood(mesh.Sides(14).Using(roots), 0.35f, {95, 92}).Turned(34, 0, 0);
        mesh.Sides(6);
        // Three spikes stand on the middle line and are not mirrored; the two in the next loop
        // are, which makes seven. Roots start at 0.45 of the way to the tip, inside the hood of
        // 0.35, so no gap shows under them.
        for (const Vec3& tip : {Vec3{0, 0.55f, 0.2f}, Vec3{0, 0.58f, -0.16f}, Vec3{0, 0.33f, -0.47f}}) {
            Spike(mesh, tip * 0.45f - kForward * 0.02f, tip, 0.13f).Paint(roots, look.suit);
        }
        for (const Vec3& tip : {Vec3{0.3f, 0.49f, 0.04f}, Vec3{0.37f, 0.37f, -0.27f}}) {
            Spike(mesh, tip * 0.45f, tip, 0.12f).Paint(roots, look.suit).Mirrored();
        }
        // The band is made round and then widened by the head's own width, or it would cut into
        // the sides of the head.
        Strap(mesh.Sides(14).Using(look.trim), {0.338f, 0.08f}, {0.312f, 0.18f}, 0.022f)
            .Scaled(kWide, 1, 1)
            .Turned(-16, 0, 0);
        // The two ends of the knot have no Paint of their own: they keep the trim colour that
        // Using set for the band.
        Curl(mesh.Sides(5), {0, 0.04f, -0.34f}, {0.08f, 0.06f, -0.5f}, {0.17f, -0.14f, -0.52f},
             {0.025f, 0.045f, 0.05f, 0})
            .Mirrored();
    };
    const auto chest = [](MeshBuilder& mesh, Look) { Star(mesh, 0.1f, kWhite).At(0, 0, 0.2f); };
    return {.headgear = head, .chestGear = chest};
}

FighterLook Looks::Boxer() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        // Curls that burst out of a padded guard.
        mesh.Sides(7).Using(Color::Hex(0x3A2630));
        for (int curl = 0; curl < 6; ++curl) {
            // A curl is placed at the front, swung round in steps of 60 degrees and only then
            // tipped back by 12, so the whole ring tilts as one, in line with the guard below.
            Ball(mesh, {0, 0.33f, 0.2f}, Vec3{0.16f}).Turned(0, 60.0f * static_cast<float>(curl), 0).Turned(-12, 0, 0);
        }
        Ball(mesh, {0, 0.41f, -0.085f}, {0.2f, 0.16f, 0.2f});
        Strap(mesh.Sides(14).Using(look.gloves), {0.335f, 0.115f}, {0.315f, 0.255f}, 0.04f)
            .Scaled(kWide, 1, 1)
            .Turned(-12, 0, 0);
        Ball(mesh.Sides(9), {0.315f, -0.04f, 0.03f}, {0.1f, 0.21f, 0.18f}).Mirrored();
        // Made at the origin, because a stud given its place first would be swung away by the
        // quarter turn that makes it face sideways.
        Stud(mesh.Sides(8), {}, 0.07f, kWhite).Turned(0, 90, 0).At(0.405f, -0.03f, 0.03f).Mirrored();
        Star(mesh, 0.06f, kWhite).Turned(-20, 0, 0).At(0, 0.255f, 0.305f);
        Nose(mesh, look, 0.042f);
    };
    const auto chest = [](MeshBuilder& mesh, Look) {
        Stud(mesh.Sides(10), {0, -0.15f, 0.225f}, 0.115f, kGold);
        Star(mesh, 0.07f, kWhite).At(0, -0.15f, 0.235f);
    };
    // Suit and skin share a colour, so the chest looks bare.
    const Color skin = Color::Hex(0xBC7A4C);
    return {.suit = skin,
            .trousers = kWhite,
            .skin = skin,
            .gloves = kRed,
            .shoes = kRed,
            .trim = kInk,
            .shorts = true,
            .girth = 1.14f,
            .gloveSize = 1.35f,
            .frown = 20,
            .blushes = false,
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::Chef() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        mesh.Sides(12)
            .Using(kWhite)
            .Lathe({{0.24f, 0.19f}, {0.315f, 0.19f}, {0.27f, 0.5f}})
            .Scaled(kWide, 1, 1)
            .Paint(Color::Hex(0xDDE4F5), kWhite)
            .Turned(-10, 0, 0);
        for (int puff = 0; puff < 5; ++puff) {
            // A puff sits 0.18 from the axis and is 0.19 deep, so the five just meet over the
            // middle and leave no hole. They take their white from the band's Using, so they must
            // come before Hair, which sets another colour.
            Ball(mesh.Sides(8), {0, 0.56f, 0.18f}, {0.21f, 0.17f, 0.19f})
                .Turned(0, 72.0f * static_cast<float>(puff), 0)
                .Turned(-10, 0, 0);
        }
        Hair(mesh, look.brows);
        Nose(mesh, look, 0.048f);
        Moustache(mesh, look.brows, {0.26f, -0.05f, 0.3f}, 0.042f);
    };
    const auto chest = [](MeshBuilder& mesh, Look look) {
        Collar(mesh, look.trim, 0.19f, 0.045f);
        Plate(mesh, {{-0.09f, 0.13f}, {0.09f, 0.13f}, {0, 0}}, 0.04f).At(0, 0, 0.205f).Paint(look.trim);
        // Two heights, mirrored, make four buttons.
        for (const float y : {0.0f, -0.08f}) Stud(mesh.Sides(5), {0.085f, y, 0.185f}, 0.022f, kInk).Mirrored();
    };
    return {.suit = kWhite,
            .trousers = Color::Hex(0x3C4468),
            .gloves = kOrange,
            .shoes = kLeather,
            .trim = kRed,
            .sleeves = true,
            .girth = 1.25f,
            .eyes = Beady,
            .frown = 8,
            .brows = Color::Hex(0x4A2A1E),
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::Pirate() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        const Color felt = Color::Hex(0x34305A);
        Dome(mesh.Sides(12).Using(kRed), 0.348f, 12).Turned(-22, 0, 0);
        // A hat worn sideways: tall in the middle, drawn out to a point over each ear.
        const auto cock = [](Vec3 p) {
            // The brim and the crown are both bent by this function, so they still meet at radius
            // 0.52. In the middle a point rises by 0.19 and keeps 0.66 of its depth; at x 0.55 it
            // rises by 0.28 and keeps 0.46, which draws out the points over the ears.
            return Vec3{p.x, p.y + 0.19f + 0.3f * p.x * p.x, p.z * (1 - p.x * p.x) * 0.66f - 0.03f};
        };
        mesh.Sides(14).Lathe({{0, 0}, {0.55f, 0}, {0.52f, 0.06f}}).Warped(cock).Paint(kGold);
        mesh.Lathe({{0.52f, 0.06f}, {0.38f, 0.17f}, {0.29f, 0.33f}, {0.15f, 0.42f}, {0, 0.44f}})
            .Warped(cock)
            .Paint(felt);
        // Crossed bones, tipped back by 28 degrees to lie against the sloping felt. The skull is
        // added in front of them, and its eyes further forward still.
        for (const float tilt : {-28.0f, 28.0f})
            mesh.Box({0.27f, 0.032f, 0.04f}).Turned(0, 0, tilt).Turned(-28, 0, 0).At(0, 0.36f, 0.24f).Paint(kWhite);
        Ball(mesh.Sides(7), {0, 0.4f, 0.24f}, {0.078f, 0.078f, 0.045f}).Paint(kWhite);
        Stud(mesh.Sides(4), {0.03f, 0.4f, 0.272f}, 0.02f, kInk).Mirrored();
        Paste(mesh.Sides(12).Lathe({{0.105f, -0.03f}, {0.1f, 0.004f}, {0, 0.012f}}).Paint(kInk), {-0.13f, 0.005f},
              0.03f);
        // The cord of the patch runs in two pieces, one up over the brow and one back round the
        // head. Four equal thicknesses keep it even, where other curls end in 0 to make a point.
        Curl(mesh.Sides(4).Using(kInk), {-0.08f, 0.06f, 0.335f}, {0.03f, 0.16f, 0.32f}, {0.13f, 0.23f, 0.22f},
             {0.016f, 0.016f, 0.016f, 0.016f});
        Curl(mesh, {-0.2f, -0.02f, 0.29f}, {-0.38f, -0.06f, 0.17f}, {-0.355f, 0.04f, -0.08f},
             {0.016f, 0.016f, 0.016f, 0.016f});
        Curl(mesh.Sides(5).Using(kRed), {0, -0.02f, -0.32f}, {0.08f, -0.02f, -0.48f}, {0.15f, -0.24f, -0.46f},
             {0.03f, 0.05f, 0.05f, 0})
            .Mirrored();
        // The earring is left unmirrored, so he wears just one.
        mesh.Sides(7).Torus(0.05f, 0.014f).Turned(90, 30, 0).At(0.36f, -0.12f, 0.04f).Paint(kGold);
        Curl(mesh.Sides(6).Using(look.brows), {0, -0.25f, 0.13f}, {0, -0.37f, 0.22f}, {0, -0.37f, 0.35f},
             {0.1f, 0.075f, 0.045f, 0})
            .Scaled(1.3f, 1, 1);
    };
    const auto chest = [](MeshBuilder& mesh, Look look) {
        Plate(mesh, {{-0.1f, 0.14f}, {0.1f, 0.14f}, {0.045f, -0.13f}, {-0.045f, -0.13f}}, 0.05f)
            .At(0, 0, 0.19f)
            .Paint(kCream);
        mesh.Box({0.11f, 0.1f, 0.04f}).At(0, -0.175f, 0.205f).Paint(kGold);
        Ball(mesh.Sides(6), {0.29f, 0.16f, 0}, {0.11f, 0.05f, 0.11f}).Paint(kGold).Mirrored();
        Skirt(mesh, look.suit, -0.33f, 0.3f);
    };
    return {.suit = Color::Hex(0xC62842),
            .trousers = Color::Hex(0x34305A),
            .skin = Color::Hex(0xEDB07E),
            .gloves = kCream,
            .shoes = kLeather,
            .trim = kLeather,
            .sleeves = true,
            .frown = 22,
            .blushes = false,
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::Ninja() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        Hood(mesh.Sides(16).Using(look.suit), 0.372f, {50, 23}).Turned(-5, 0, 0);
        Strap(mesh.Sides(14).Using(look.trim), {0.345f, 0.13f}, {0.295f, 0.225f}, 0.02f)
            .Scaled(kWide, 1, 1)
            .Turned(-9, 0, 0);
        mesh.Box({0.2f, 0.085f, 0.04f}, 0.012f).Turned(-32, 0, 0).At(0, 0.228f, 0.29f).Paint(kSteel);
        Curl(mesh.Sides(5), {0, 0.13f, -0.33f}, {0.14f, 0.36f, -0.44f}, {0.34f, 0.33f, -0.48f},
             {0.025f, 0.05f, 0.05f, 0})
            .Mirrored();
    };
    const auto chest = [](MeshBuilder& mesh, Look look) {
        Collar(mesh, look.trim, 0.22f, 0.055f);
        // Acts on the piece just added, so it is called once after each cylinder. The sword is
        // stacked upright first: the sheath ends at 0.395, the guard fills 0.395 to 0.425, and the
        // grip starts at 0.42. The same tilt and move then carry the three to the back without
        // parting them.
        const auto slung = [&](Color color) { mesh.Turned(0, 0, -58).At(0.2f, 0.04f, -0.27f).Paint(color); };
        mesh.Sides(6).Cylinder(0.04f, 0.85f).At(0, -0.03f, 0);
        slung(kInk);
        mesh.Cylinder(0.085f, 0.03f).At(0, 0.41f, 0);
        slung(kGold);
        mesh.Cylinder(0.035f, 0.24f).At(0, 0.54f, 0);
        slung(kCream);
    };
    const auto scarf = [](MeshBuilder& mesh, Look look) {
        // Both tails start at the origin of the trailing part, so they leave the neck from one
        // knot. Their different lengths and bends keep them from lying on each other.
        Curl(mesh.Sides(6).Using(look.trim), {}, {-0.1f, 0, -0.3f}, {-0.3f, -0.5f, -0.3f},
             {0.04f, 0.06f, 0.075f, 0.075f, 0});
        Curl(mesh, {}, {0.02f, -0.02f, -0.25f}, {0.08f, -0.42f, -0.24f}, {0.04f, 0.06f, 0.065f, 0});
    };
    const Color night = Color::Hex(0x37355E);
    return {.suit = night,
            .trousers = Color::Hex(0x292748),
            .gloves = kRed,
            .shoes = night,
            .trim = kRed,
            .sleeves = true,
            .girth = 0.86f,
            .gloveSize = 0.9f,
            .frown = 26,
            .blushes = false,
            .headgear = head,
            .chestGear = chest,
            .train = scarf};
}

FighterLook Looks::Robot() {
    // The round face bulges from the cabinet like the glass of an old television.
    const auto head = [](MeshBuilder& mesh, Look look) {
        mesh.Sides(18)
            .Box({0.8f, 0.69f, 0.54f}, 0.09f)
            .At(0, 0.01f, -0.08f)
            .Paint(Color::Hex(0x7F9FDC), Color::Hex(0xB5CDF5));
        // The frame is turned so that its axis points forward, then widened by 1.1 to an oval
        // round the face.
        mesh.Sides(20)
            .Lathe({{0.305f, 0.18f}, {0.295f, 0.225f}, {0.22f, 0.225f}})
            .Turned(90, 0, 0)
            .Scaled(1.1f, 1, 1)
            .Paint(kInk);
        // The slots are centred on the back of the cabinet, at -0.35, so half of their 0.02 stands
        // out and can be seen.
        for (const float y : {-0.1f, 0.02f, 0.14f}) mesh.Box({0.42f, 0.05f, 0.02f}).At(0, y, -0.35f).Paint(kInk);
        mesh.Sides(8).Cone(0.12f, 0.1f, 0.08f).Turned(0, 0, -90).At(0.44f, 0, -0.06f).Paint(look.gloves).Mirrored();
        mesh.Sides(5).Cone(0.045f, 0.22f, 0.015f).At(0, 0.45f, -0.06f).Paint(kIron);
        Ball(mesh.Sides(8), {0, 0.6f, -0.06f}, Vec3{0.075f}).Paint(look.gloves);
    };
    const auto chest = [](MeshBuilder& mesh, Look look) {
        mesh.Box({0.5f, 0.33f, 0.44f}, 0.04f).At(0, 0.02f, 0).Paint(look.suit);
        mesh.Box({0.28f, 0.15f, 0.02f}).At(0, 0, 0.22f).Paint(kInk);
        float x = -0.085f;
        // The lamps sit at -0.085, 0 and 0.085. The last one borrows the skin colour, so it
        // matches the glowing face.
        for (const Color lamp : {kRed, kGold, look.skin}) {
            Stud(mesh.Sides(6), {x, 0, 0.228f}, 0.032f, lamp);
            x += 0.085f;
        }
        // A wind-up key: the shaft runs back from the trunk, and the ring is mirrored into two
        // loops at its end. Using covers both, as neither is painted.
        mesh.Sides(5).Using(kRed).Cylinder(0.035f, 0.3f).Turned(90, 0, 0).At(0, -0.03f, -0.35f);
        mesh.Sides(8).Torus(0.095f, 0.035f).Turned(0, 0, 25).At(0.11f, 0.02f, -0.54f).Mirrored();
    };
    return {.suit = Color::Hex(0xFFB520),
            .trousers = kIron,
            .skin = Color::Hex(0x8CFBEA),
            .gloves = kRed,
            .shoes = kRed,
            .trim = kIron,
            .sleeves = true,
            .girth = 0.95f,
            .eyes = Beady,
            .frown = 4,
            .blushes = false,
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::Viking() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        // Helmet and leather band get the same tilt of 13 degrees; changing one alone would pull
        // them apart.
        Dome(mesh.Sides(14).Using(kSteel), 0.372f, 25).Scaled(1, 1.12f, 1).Turned(-13, 0, 0);
        Strap(mesh.Using(kLeather), {0.345f, 0.105f}, {0.325f, 0.195f}, 0.025f).Scaled(kWide, 1, 1).Turned(-13, 0, 0);
        Curl(mesh.Sides(7), {0.27f, 0.24f, -0.04f}, {0.62f, 0.26f, -0.02f}, {0.54f, 0.64f, 0.04f},
             {0.105f, 0.095f, 0.075f, 0.048f, 0})
            .Paint(Color::Hex(0xF0D4A0), kWhite)
            .Mirrored();
        Hair(mesh, look.brows);
        // The beard has no colour of its own: it keeps the brows' colour that Hair has just set,
        // so it must follow that call.
        Curl(mesh.Sides(8), {0, -0.17f, 0.07f}, {0, -0.36f, 0.24f}, {0, -0.52f, 0.33f}, {0.22f, 0.19f, 0.13f, 0})
            .Scaled(1.45f, 1, 1);
        Moustache(mesh, look.brows, {0.22f, -0.25f, 0.3f}, 0.05f);
        Nose(mesh, look, 0.05f);
    };
    const auto chest = [](MeshBuilder& mesh, Look) {
        Ball(mesh.Sides(6), {0.26f, 0.14f, 0}, {0.14f, 0.1f, 0.16f}).Paint(kCream).Mirrored();
        const auto shield = [&](float radius, float depth, Color color) {
            // The stud is placed in front at the given depth and then swung half round the body,
            // so a greater depth lies further out on the back. The faces end at about 0.265 for
            // the iron rim, 0.292 for the red board and 0.327 for the gold boss, so none is
            // hidden.
            Stud(mesh, {0, -0.04f, depth}, radius, color).Turned(0, 180, 0);
        };
        mesh.Sides(10);
        mesh.Cylinder(0.27f, 0.05f).Turned(90, 0, 0).At(0, -0.04f, -0.24f).Paint(kIron);
        shield(0.225f, 0.27f, kRed);
        mesh.Sides(6);
        shield(0.075f, 0.305f, kGold);
    };
    return {.suit = Color::Hex(0x1F8F9E),
            .trousers = Color::Hex(0x5A3A2A),
            .gloves = Color::Hex(0xB0703C),
            .shoes = kCream,
            .trim = kLeather,
            .girth = 1.22f,
            .gloveSize = 1.1f,
            .frown = 22,
            .brows = Color::Hex(0xF26A1B),
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::Astronaut() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        Hood(mesh.Sides(16).Using(kWhite), 0.43f, {46, 46});
        // The ring ends at radius 0.285 and height 0.33, exactly where the dark lining after it
        // begins. Both are turned and widened alike, so the seam stays closed; change the two
        // together.
        mesh.Lathe({{0.335f, 0.27f}, {0.33f, 0.325f}, {0.285f, 0.33f}})
            .Turned(90, 0, 0)
            .Scaled(kWide, 1, 1)
            .Paint(look.gloves);
        mesh.Lathe({{0.285f, 0.33f}, {0.255f, 0.19f}}).Turned(90, 0, 0).Scaled(kWide, 1, 1).Paint(Color::Hex(0x2B3A8C));
        mesh.Sides(8).Cone(0.14f, 0.1f, 0.11f).Turned(0, 0, -90).At(0.47f, 0, 0).Paint(kSky).Mirrored();
        mesh.Sides(4).Cone(0.018f, 0.42f, 0.012f).At(0.49f, 0.3f, 0).Paint(kIron);
        Ball(mesh.Sides(6), {0.49f, 0.53f, 0}, Vec3{0.05f}).Paint(kRed);
        Ball(mesh.Sides(10), {0, 0.08f, -0.11f}, {0.14f, 0.42f, 0.4f}).Paint(kSky);  // A ridge over the crown.
    };
    const auto chest = [](MeshBuilder& mesh, Look look) {
        mesh.Box({0.22f, 0.14f, 0.08f}, 0.02f).At(0, -0.04f, 0.2f).Paint(kIron);
        Stud(mesh.Sides(6), {-0.05f, -0.04f, 0.24f}, 0.032f, kRed);
        Stud(mesh, {0.05f, -0.04f, 0.24f}, 0.032f, kSky);
        // The profile starts and ends on the axis, which closes the tank. Mirrored at 0.125 with a
        // radius of 0.115, the pair keeps a gap of 0.02.
        mesh.Sides(8)
            .Lathe({{0, -0.2f}, {0.115f, -0.18f}, {0.115f, 0.1f}, {0, 0.2f}})
            .At(0.125f, -0.03f, -0.3f)
            .Paint(look.gloves)
            .Mirrored();
        mesh.Sides(6).Cone(0.1f, 0.1f, 0.05f).At(0.125f, -0.27f, -0.3f).Paint(kIron).Mirrored();
    };
    return {.suit = kWhite,
            .trousers = Color::Hex(0xE3EAFA),
            .skin = Color::Hex(0xD99A68),
            .gloves = kOrange,
            .shoes = kOrange,
            .trim = kSky,
            .sleeves = true,
            .girth = 1.16f,
            .frown = 10,
            .headgear = head,
            .chestGear = chest};
}

// A child in a monster suit, who looks out between its jaws.
FighterLook Looks::Dino() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        Hood(mesh.Sides(16).Using(look.suit), 0.385f, {50, 46}).Turned(6, 0, 0);
        // The snout juts out above the face as the upper jaw, and the teeth further down hang from
        // it, from 0.27 to 0.15.
        Ball(mesh.Sides(12), {0, 0.3f, 0.22f}, {0.29f, 0.125f, 0.28f});
        Ball(mesh.Sides(5), {0.08f, 0.37f, 0.41f}, Vec3{0.03f}).Paint(Color::Hex(0x0E6A30)).Mirrored();
        Ball(mesh.Sides(8), {0.17f, 0.41f, 0.08f}, Vec3{0.095f}).Paint(kWhite).Mirrored();
        Stud(mesh.Sides(6), {0.17f, 0.44f, 0.162f}, 0.042f, kInk).Mirrored();
        mesh.Sides(4).Using(kWhite);
        for (const Vec2& tooth : {Vec2{0.07f, 0.42f}, Vec2{0.185f, 0.345f}}) {
            Spike(mesh, {tooth.x, 0.27f, tooth.y}, {tooth.x, 0.15f, tooth.y}, 0.045f).Mirrored();
        }
        for (const float pitch : {-18.0f, -55.0f, -92.0f}) {
            // A fin is built on the crown and pitched back about the middle of the head, so the
            // three follow its curve: at -92 degrees it points almost straight back. The narrowing
            // comes first, while the fin is still upright.
            Spike(mesh.Using(look.shoes), {0, 0.34f, 0}, {0, 0.58f, 0}, 0.13f).Scaled(0.6f, 1, 1).Turned(pitch, 0, 0);
        }
    };
    const auto chest = [](MeshBuilder& mesh, Look) {
        Ball(mesh.Sides(8), {0, -0.06f, 0.13f}, {0.18f, 0.21f, 0.12f}).Paint(Color::Hex(0xFFF0A0));
    };
    const auto tail = [](MeshBuilder& mesh, Look look) {
        Curl(mesh.Sides(8).Using(look.suit), {0, 0.04f, 0.08f}, {0, -0.24f, -0.36f}, {0, -0.02f, -0.74f},
             {0.19f, 0.17f, 0.125f, 0.075f, 0});
        for (const Vec3& base : {Vec3{0, 0.04f, -0.18f}, Vec3{0, -0.03f, -0.36f}, Vec3{0, -0.05f, -0.53f}}) {
            // These bases are set by hand along the curl of the tail, so a new course for the tail
            // needs new points here.
            mesh.Sides(4).Cone(0.085f, 0.17f).Scaled(0.6f, 1, 1).At(base + kUp * 0.08f).Paint(look.shoes);
        }
    };
    // Suit, trousers and trim share one green, so the costume reads as a single piece.
    const Color green = Color::Hex(0x1FA845);
    return {.suit = green,
            .trousers = green,
            .gloves = Color::Hex(0xFFF0A0),
            .shoes = kOrange,
            .trim = green,
            .sleeves = true,
            .girth = 1.18f,
            .gloveSize = 0.88f,
            .headgear = head,
            .chestGear = chest,
            .train = tail,
            .trainRoot{0, -0.2f, -0.15f},
            .trainLift = 18};
}

FighterLook Looks::Knight() {
    const auto head = [](MeshBuilder& mesh, Look) {
        Hood(mesh.Sides(16).Using(kSteel), 0.385f, {48, 36}).Turned(4, 0, 0);
        // The visor, raised.
        mesh.Sides(8)
            .Lathe({{0, 0}, {0.4f, 0}, {0.35f, 0.15f}, {0, 0.17f}})
            .Warped([](Vec3 p) {
                // Stretches the front half and flattens the back, so a disc of radius 0.4 reaches
                // 0.44 forward but only 0.08 behind. That leaves a peak over the brow and little
                // inside the helmet.
                return Vec3{p.x * 1.05f, p.y, p.z > 0 ? p.z * 1.1f : p.z * 0.2f};
            })
            .At(0, 0.07f, 0)
            .Turned(-17, 0, 0)
            .Paint(kIron);
        for (const float yaw : {12.0f, 31.0f}) {
            // The slit is sloped, set at the front, swung to its yaw and finally tipped by the
            // visor's own 17 degrees; in another order it would leave the visor's surface.
            // Mirroring turns the two yaws into four slits.
            mesh.Box({0.035f, 0.09f, 0.04f})
                .Turned(-20, 0, 0)
                .At(0, 0.145f, 0.385f - yaw * 0.0008f)
                .Turned(0, yaw, 0)
                .Turned(-17, 0, 0)
                .Paint(kInk)
                .Mirrored();
        }
        Stud(mesh.Sides(6), {}, 0.075f, kGold).Turned(0, 90, 0).At(0.42f, 0.09f, -0.02f).Mirrored();
        // Eight thicknesses along one curl let the plume start thin at the crown, swell to 0.15
        // and end in a point behind the neck.
        Curl(mesh.Sides(8), {0, 0.34f, 0}, {0, 0.95f, -0.2f}, {0, 0.15f, -0.68f},
             {0.04f, 0.1f, 0.135f, 0.15f, 0.15f, 0.13f, 0.09f, 0})
            .Paint(kRed, Color::Hex(0xFF6A5A));
    };
    const auto chest = [](MeshBuilder& mesh, Look) {
        Dome(mesh.Sides(8).Using(kSteel), 0.14f, -10).Turned(0, 0, -25).At(0.27f, 0.09f, 0).Mirrored();
        Plate(mesh, {{-0.09f, 0.09f}, {0.09f, 0.09f}, {0.085f, -0.03f}, {0, -0.12f}, {-0.085f, -0.03f}}, 0.05f)
            .At(0, 0, 0.195f)
            .Paint(kGold);
        // The skirt repeats the suit's blue as a number and does not read the look, so a new suit
        // colour must be set in both places.
        Skirt(mesh, Color::Hex(0x2850D8), -0.33f, 0.29f);
    };
    return {.suit = Color::Hex(0x2850D8),
            .trousers = kIron,
            .gloves = kSteel,
            .shoes = kSteel,
            .trim = kGold,
            .sleeves = true,
            .girth = 1.08f,
            .frown = 18,
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::Wizard() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        // The hat is made level in a builder of its own and added as one part, so a single move
        // and tilt carry brim, cone, band, star and tip together. It is raised before it is
        // turned, so it leans about the middle of the head.
        MeshBuilder hat;
        hat.Sides(14).Using(look.suit).Lathe({{0, 0.01f}, {0.52f, -0.01f}, {0.52f, 0.02f}, {0.28f, 0.06f}});
        // The cone starts with a radius of 0.31, just inside the band's 0.315, so the band covers
        // the joint with the brim. Its last points bend sideways, and the gold ball is set by hand
        // at that end.
        Curl(hat.Sides(10), {0, 0.03f, 0}, {0, 0.66f, 0}, {0.3f, 0.6f, -0.12f}, {0.31f, 0.18f, 0.1f, 0.055f, 0});
        hat.Lathe({{0.315f, 0.04f}, {0.275f, 0.13f}, {0.24f, 0.135f}}).Paint(look.trim);
        Star(hat, 0.085f, kGold).Turned(-25, 0, 0).At(0.01f, 0.26f, 0.205f);
        Ball(hat.Sides(6), {0.31f, 0.59f, -0.12f}, Vec3{0.055f}).Paint(kGold);
        mesh.Add(*hat.Build()).At(0, 0.17f, 0).Turned(-17, 0, 0);
        Hair(mesh, kWhite);
        // White comes from the call to Hair just above, so the two stay in this order.
        Curl(mesh.Sides(8), {0, -0.18f, 0.1f}, {0, -0.44f, 0.3f}, {0, -0.7f, 0.3f}, {0.19f, 0.15f, 0.09f, 0})
            .Scaled(1.35f, 1, 1);
        Moustache(mesh, kWhite, {0.25f, -0.2f, 0.29f}, 0.042f);
        Nose(mesh, look, 0.045f);
    };
    const auto chest = [](MeshBuilder& mesh, Look look) { Skirt(mesh, look.suit, -0.48f, 0.37f); };
    return {.suit = Color::Hex(0x4B3FD8),
            .trousers = Color::Hex(0x32289A),
            .gloves = Color::Hex(0x66F2D8),
            .shoes = kGold,
            .trim = kGold,
            .sleeves = true,
            .girth = 0.92f,
            .eyes = Beady,
            .frown = 22,
            .brows = kWhite,
            .headgear = head,
            .chestGear = chest};
}

FighterLook Looks::King() {
    const auto head = [](MeshBuilder& mesh, Look look) {
        MeshBuilder crown;
        crown
            .Detail(1)  // Every other side is a point.
            .Sides(12)
            .Using(kGold)
            .Lathe({{0.24f, 0}, {0.27f, 0}, {0.33f, 0.2f}, {0.3f, 0.2f}, {0.24f, 0.02f}})
            .Warped([](Vec3 p) {
                // With twelve sides, corners lie 30 degrees apart and this cosine changes sign
                // from one to the next, so six are raised. A top corner at height 0.2 and radius
                // 0.33 goes to 0.35 and 0.37, while those at the foot, below 0.1, stay put.
                const bool point = p.y > 0.1f && std::cos(6 * std::atan2(p.x, p.z)) > 0;
                return point ? p * Vec3{1.12f, 1.75f, 1.12f} : p;
            })
            .Faceted()
            .Paint(Color::Hex(0xFFB01F), Color::Hex(0xFFE95C));
        Dome(crown.Sides(8).Using(kRed), 0.25f, 12).At(0, 0.02f, 0);
        for (int jewel = 0; jewel < 6; ++jewel) {
            const float yaw = 60.0f * static_cast<float>(jewel);
            // Six stones at steps of 60 degrees, red and blue by turns. The yaw lines the pearls
            // up with the raised points, whose tops are at 0.35, so the number of points and this
            // loop must change together.
            Stud(crown.Sides(4), {0, 0.11f, 0.305f}, 0.05f, jewel % 2 ? kSky : kRed).Turned(0, yaw, 0);
            Ball(crown.Sides(5), {0, 0.36f, 0.355f}, Vec3{0.042f}).Turned(0, yaw, 0).Paint(kWhite);
        }
        // The finished crown is lifted and then tipped back and to one side as a whole, so jewels
        // and lining stay in place.
        mesh.Add(*crown.Build()).At(0, 0.2f, 0).Turned(-9, 0, -6);
        Hair(mesh, look.brows);
        Moustache(mesh, look.brows, {0.24f, -0.07f, 0.3f}, 0.04f);
        Nose(mesh, look, 0.042f);
    };
    const auto chest = [](MeshBuilder& mesh, Look) {
        Collar(mesh, kWhite, 0.23f, 0.075f);
        Stud(mesh.Sides(8), {0, 0, 0.215f}, 0.065f, kGold);
    };
    const auto cape = [](MeshBuilder& mesh, Look) {
        Cape(mesh.Sides(10), 0.72f, 0.27f, 0.47f).Paint(Color::Hex(0xC41E3A), kRed);
        // The star is tilted and set back by hand to lie on the cloth, so a new shape for the cape
        // needs new values here.
        Star(mesh, 0.14f, kGold).Turned(17, 0, 0).At(0, -0.38f, -0.145f);
    };
    return {.suit = Color::Hex(0x8A2FC8),
            .trousers = kWhite,
            .gloves = kGold,
            .shoes = kRed,
            .trim = kGold,
            .sleeves = true,
            .girth = 1.18f,
            .eyes = Sleepy,
            .frown = 6,
            .brows = Color::Hex(0x8A4A22),
            .headgear = head,
            .chestGear = chest,
            .train = cape};
}

}  // namespace kb
