/*
 * Models eight weapons in code, each as a list of meshes that together form the whole and apart
 * are its fragments. A model function builds new meshes on every call, and the table in
 * WeaponDesigns holds the functions themselves, so a caller can build the same weapon again under
 * other mesh settings. Neighbouring pieces share their cut positions along z, so moving one edge
 * means moving the edge that it meets.
 */
#include "content/weapons/weapon_models.h"

#include "engine/render/shapes.h"

namespace kb {
namespace {

using Pieces = WeaponDesign::Pieces;

constexpr Color kWood = Color::Hex(0xF2B65E), kDarkWood = Color::Hex(0x9A5A2E), kCream = Color::Hex(0xFFF6E0);
constexpr Color kRed = Color::Hex(0xF0413F), kYellow = Color::Hex(0xFFCB2E), kIron = Color::Hex(0x454B6B);

MeshBuilder Shapes(int sides = 10) {
    MeshBuilder builder;
    builder.Sides(sides);
    return builder;
}

// A turned shape whose profile is (radius, z).
MeshBuilder& Turn(MeshBuilder& builder, const std::vector<Vec2>& profile, Color color) {
    // Lathe turns the profile about y; the quarter turn about x then lays that axis along z, the
    // way a weapon points.
    return builder.Lathe(profile).Turned(90, 0, 0).Paint(color);
}

// A closed length of a turned shape.
std::shared_ptr<Mesh> Section(std::vector<Vec2> profile, Color color, float lift = 0) {
    // Points on the axis at both ends close the shape, so no hole shows when the pieces part.
    // {0.101, 0.66}, {0.112, 0.76} gains {0, 0.66} before and {0, 0.76} after. The profile must
    // not be empty.
    profile.insert(profile.begin(), {0, profile.front().y});
    profile.push_back({0, profile.back().y});
    MeshBuilder builder = Shapes();
    return Turn(builder, profile, color).At(0, lift, 0).Build();
}

Pieces Bat() {
    return {
        Shapes()
            .Sphere(0.07f)
            .At(0, 0, -0.17f)
            .Paint(kWood)
            .Limb({0, 0, -0.14f}, {0, 0, 0.2f}, 0.05f, 0.052f)
            .Paint(kRed)
            .Build(),
        Section({{0.046f, 0.2f}, {0.06f, 0.42f}, {0.098f, 0.66f}}, kWood),
        Section({{0.101f, 0.66f}, {0.112f, 0.76f}}, kRed),
        Section({{0.11f, 0.76f}, {0.125f, 1.02f}, {0.11f, 1.1f}, {0.06f, 1.15f}}, kWood),
    };
}

Pieces Pan() {
    // Runs out along the underside, over the rim and back along the inside, which gives a base
    // 0.04 thick and a rim from 0.34 to 0.38. It is lathed without Turn, so the dish lies flat
    // with its axis along y.
    const std::vector<Vec2> dish{{0, -0.06f},    {0.3f, -0.06f},  {0.38f, 0.07f},
                                 {0.34f, 0.07f}, {0.28f, -0.02f}, {0, -0.02f}};
    // The egg is fitted to the dish. Its white is 0.027 high either way about -0.005, so it dips
    // below the dish's floor at -0.02 and leaves no gap. The yolk tops out at 0.068, just under
    // the rim at 0.07.
    return {
        Shapes().Limb({0, 0, -0.12f}, {0, 0, 0.2f}, 0.06f, 0.052f).Paint(kRed).Build(),
        Shapes().Box({0.08f, 0.04f, 0.24f}, 0.012f).At(0, 0.02f, 0.33f).Paint(Color::Hex(0xC4CCE0)).Build(),
        Shapes(16).Lathe(dish).At(0, 0, 0.77f).Paint(kIron).Build(),
        Shapes().Sphere(0.19f).Scaled(1, 0.14f, 1.1f).At(0, -0.005f, 0.77f).Paint(kWhite).Build(),
        Shapes(8).Sphere(0.08f).Scaled(1, 0.6f, 1).At(0.02f, 0.02f, 0.79f).Paint(kYellow).Build(),
    };
}

Pieces Mallet() {
    const Vec3 head{0, 0.13f, 0.88f};
    // The turn about z lays the cylinder along x, across the handle. The red drum reaches 0.18 to
    // either side and the yellow bands start at 0.24 - 0.075 = 0.165, so they overlap it instead
    // of leaving a slit.
    const auto drum = [&](float radius, float width, float x, Color color) {
        return Shapes(12).Cylinder(radius, width, 0.035f).Turned(0, 0, 90).At(head + kRight * x).Paint(color).Build();
    };
    return {
        Shapes(8).Limb({0, -0.02f, -0.14f}, {0, 0.03f, 0.22f}, 0.06f, 0.055f).Paint(Color::Hex(0x2B9EF7)).Build(),
        Shapes(8).Limb({0, 0.03f, 0.22f}, {0, 0.11f, 0.74f}, 0.042f, 0.042f).Paint(kCream).Build(),
        drum(0.2f, 0.36f, 0, kRed),
        drum(0.23f, 0.15f, -0.24f, kYellow),
        drum(0.23f, 0.15f, 0.24f, kYellow),
    };
}

Pieces Guitar() {
    const Color body = Color::Hex(0xFF7F2A);
    // The discs on the body are stacked in small steps, so that no two faces share a plane and
    // flicker: the body's top is at 0.08, the cream disc's at 0.085 and the dark one's at 0.09.
    return {
        Shapes().Box({0.15f, 0.06f, 0.18f}, 0.02f).At(0, 0, -0.17f).Paint(kCream).Build(),
        Shapes()
            .Box({0.09f, 0.07f, 0.64f}, 0.015f)
            .At(0, 0.01f, 0.22f)
            .Paint(kDarkWood)
            .Box({0.03f, 0.01f, 0.62f})
            .At(0, 0.05f, 0.22f)
            .Paint(kCream)
            .Build(),
        Shapes(14)
            .Cylinder(0.21f, 0.16f, 0.03f)
            .At(0, 0, 0.66f)
            .Paint(body)
            .Cylinder(0.115f, 0.01f)
            .At(0, 0.08f, 0.7f)
            .Paint(kCream)
            .Cylinder(0.085f, 0.012f)
            .At(0, 0.084f, 0.7f)
            .Paint(Color::Hex(0x3A2418))
            .Build(),
        Shapes(14).Cylinder(0.29f, 0.155f, 0.03f).At(0, 0, 0.95f).Paint(body).Build(),
        Shapes().Box({0.2f, 0.03f, 0.06f}).At(0, 0.09f, 0.98f).Paint(kDarkWood).Build(),
    };
}

Pieces Bottle() {
    const Color glass = Color::Hex(0x1FBF75);
    // The lift of 0.03 brings the widest radius, 0.134, to about 0.1 below the origin, where the
    // floor is. Pin does the same with 0.15 and 0.05.
    return {
        Section({{0.06f, -0.14f}, {0.06f, -0.08f}}, kYellow, 0.03f),
        Section({{0.048f, -0.08f}, {0.055f, 0.06f}, {0.12f, 0.17f}, {0.13f, 0.23f}}, glass, 0.03f),
        Section({{0.134f, 0.23f}, {0.134f, 0.4f}}, kCream, 0.03f),
        Section({{0.13f, 0.4f}, {0.13f, 0.48f}, {0.105f, 0.51f}}, glass, 0.03f),
    };
}

// A toy brick, a stud to each piece.
Pieces Brick() {
    Pieces pieces;
    // Blocks 0.17 wide at a spacing of 0.17 touch without overlapping: two across and three along,
    // six pieces. A stud reaches from 0.095 to 0.155, so its foot is sunk a little into the
    // block's top at 0.1.
    for (const float x : {-0.085f, 0.085f}) {
        for (const float z : {-0.02f, 0.15f, 0.32f}) {
            pieces.push_back(Shapes(8)
                                 .Using(kRed)
                                 .Box({0.17f, 0.2f, 0.17f})
                                 .At(x, 0, z)
                                 .Cylinder(0.055f, 0.06f)
                                 .At(x, 0.125f, z)
                                 .Paint(Color::Hex(0xFF7468))
                                 .Build());
        }
    }
    return pieces;
}

Pieces Pin() {
    return {
        Section({{0.04f, -0.15f}, {0.078f, -0.1f}, {0.08f, -0.04f}, {0.058f, 0.04f}}, kWhite, 0.05f),
        Section({{0.06f, 0.04f}, {0.062f, 0.09f}, {0.08f, 0.15f}}, kRed, 0.05f),
        Section({{0.078f, 0.15f}, {0.135f, 0.28f}, {0.15f, 0.38f}}, kWhite, 0.05f),
        Section({{0.15f, 0.38f}, {0.135f, 0.49f}, {0.09f, 0.6f}}, kWhite, 0.05f),
    };
}

// Slices, whose red flesh shows once they part.
Pieces Melon() {
    const auto rind = [](Vec3 at, Vec3 normal) {
        // A face that looks along z is a cut, and the cuts lie at -0.13, 0 and 0.13. The limit of
        // 0.2 keeps the melon's tips, near -0.29 and 0.29, in rind colours though they face much
        // the same way.
        if (std::abs(normal.z) > 0.99f && std::abs(at.z) < 0.2f) return Color::Hex(0xFF4D63);
        // Six dark and six light stripes, 30 degrees each: at angle 0 the cosine is 1 and the side
        // is dark, at 30 degrees it is -1 and the side is light.
        return std::cos(std::atan2(at.y, at.x) * 6) > 0 ? Color::Hex(0x1B8A3C) : Color::Hex(0x8FE05A);
    };
    const std::vector<std::vector<Vec2>> slices{
        {{0, -0.29f}, {0.1f, -0.26f}, {0.17f, -0.19f}, {0.195f, -0.13f}, {0, -0.13f}},
        {{0, -0.13f}, {0.195f, -0.13f}, {0.22f, 0}, {0, 0}},
        {{0, 0}, {0.22f, 0}, {0.195f, 0.13f}, {0, 0.13f}},
        {{0, 0.13f}, {0.195f, 0.13f}, {0.17f, 0.19f}, {0.1f, 0.26f}, {0, 0.29f}}};
    Pieces pieces;
    // Paint has to come before At, because the rind tells cuts from tips by a z measured from the
    // melon's own middle.
    for (const auto& slice : slices) {
        // The stripes take every side that it has.
        pieces.push_back(Shapes(12).Detail(1).Lathe(slice).Turned(90, 0, 0).Paint(rind).At(0, 0.12f, 0.18f).Build());
    }
    return pieces;
}

}  // namespace

const std::vector<WeaponDesign>& WeaponDesigns() {
    using enum WeaponType;
    // Built once and kept until the program ends, so references to its entries stay valid; the
    // weapon templates rely on that. A new entry also needs a catalog row with the same id, or
    // CheckWeaponRows throws.
    static const std::vector<WeaponDesign> designs{
        {.id = "bat", .type = Melee, .model = Bat},       {.id = "pan", .type = Melee, .model = Pan},
        {.id = "mallet", .type = Melee, .model = Mallet}, {.id = "guitar", .type = Melee, .model = Guitar},
        {.id = "bottle", .type = Throw, .model = Bottle}, {.id = "brick", .type = Throw, .model = Brick},
        {.id = "pin", .type = Throw, .model = Pin},       {.id = "melon", .type = Throw, .model = Melon},
    };
    return designs;
}

}  // namespace kb
