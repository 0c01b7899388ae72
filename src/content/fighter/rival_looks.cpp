/*
 * Builds the list of rivals, each a name with a look that Toy derives from two colours, a girth
 * and a style of eyes. The second colour goes to trousers and trim, and the tufts read it back
 * from the look they are handed, so hair and trousers match. A tuft is passed as a function and
 * kept in the look as its headgear, to be run when a head is built.
 */
#include "content/fighter/rival_looks.h"

#include "content/fighter/gear.h"

namespace kb {
namespace {

using namespace Gear;

void Crest(MeshBuilder& head, const FighterLook& look) {
    // One spike is repeated at three pitches, 35 degrees apart, to make a fan along the middle of
    // the head.
    for (const float pitch : {25.0f, -10.0f, -45.0f}) {
        Spike(head.Sides(6).Using(look.trousers), {0, 0.3f, 0}, {0, 0.47f, -0.04f}, 0.085f).Turned(pitch, 0, 0);
    }
}

void Quiff(MeshBuilder& head, const FighterLook& look) {
    Curl(head.Sides(6).Using(look.trousers), {0, 0.28f, -0.05f}, {0, 0.52f, -0.02f}, {0, 0.43f, 0.2f},
         {0.08f, 0.075f, 0.06f, 0.04f, 0});
}

void Ears(MeshBuilder& head, const FighterLook& look) {
    Ball(head.Sides(8).Using(look.trousers), {0.25f, 0.27f, 0}, {0.1f, 0.1f, 0.06f}).Mirrored();
}

void Bunches(MeshBuilder& head, const FighterLook& look) {
    Curl(head.Sides(6).Using(look.trousers), {0.22f, 0.2f, -0.08f}, {0.48f, 0.42f, -0.12f}, {0.48f, 0.06f, -0.12f},
         {0.03f, 0.075f, 0.085f, 0.06f, 0})
        .Mirrored();
}

void Knot(MeshBuilder& head, const FighterLook& look) {
    Ball(head.Sides(8).Using(look.trousers), {0, 0.38f, -0.08f}, Vec3{0.1f});
}

FighterLook Toy(std::uint32_t plastic, std::uint32_t dark, float girth, FighterLook::Eyes eyes,
                FighterLook::Shapes tuft = {}) {
    const Color color = Color::Hex(plastic), shade = Color::Hex(dark);
    // Skin goes 12% of the way to white and gloves 60%, so that face and fists stand out from a
    // body of the same hue.
    return {.suit = color,
            .trousers = shade,
            .skin = Lerp(color, kWhite, 0.12f),
            .gloves = Lerp(color, kWhite, 0.6f),
            .shoes = color,
            .trim = shade,
            .girth = girth,
            .eyes = eyes,
            .frown = 20,
            .blushes = false,
            .headgear = std::move(tuft)};
}

}  // namespace

// PurpleRival passes no tuft and keeps the default, empty headgear. The names are string literals,
// so their pointers stay valid.
std::vector<RivalLook> RivalLooks() {
    using enum FighterLook::Eyes;
    // None is blue: that is the first character's colour.
    return {
        {"RedRival", Toy(0xF0342F, 0xA3203A, 1.05f, Round, Crest)},
        {"YellowRival", Toy(0xFFD21E, 0xD18A0E, 0.92f, Beady, Quiff)},
        {"PurpleRival", Toy(0x9248F0, 0x58309F, 1.2f, Sleepy)},
        {"OrangeRival", Toy(0xFF7A14, 0xB0431A, 1, Round, Ears)},
        {"PinkRival", Toy(0xFF6FC0, 0xC02C88, 0.9f, Round, Bunches)},
        {"TealRival", Toy(0x0FC2A6, 0x0B7775, 1.12f, Sleepy, Knot)},
        {"BrownRival", Toy(0x96603C, 0x5A3524, 1.1f, Round, Quiff)},
    };
}

}  // namespace kb
