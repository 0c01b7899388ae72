#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"

namespace kb {

class Mesh;
class MeshBuilder;

// What tells one fighter from another. All share one skeleton, so every clip fits every look.
struct FighterLook {
    enum class Eyes { Round, Beady, Sleepy };
    // Adds shapes to a part of the body.
    using Shapes = std::function<void(MeshBuilder&, const FighterLook&)>;

    // The head is a ball of this radius, a little wider than tall, about the origin of `headgear`. It faces +z.
    static constexpr float kHeadRadius = 0.33f;
    static constexpr float kHeadWidth = 1.08f;

    Color suit = Color::Hex(0x2B9EF7);  // The one strong colour.
    Color trousers = Color::Hex(0x1D56B8);
    Color skin = Color::Hex(0xFFCFA3);
    Color gloves = Color::Hex(0xF7474F);
    Color shoes = Color::Hex(0xFFFFFF);
    Color trim = Color::Hex(0xFFE95C);  // The belt.
    bool sleeves = false;
    bool shorts = false;
    // The thickness of trunk and limbs, from about 0.85 to 1.25.
    float girth = 1;
    float gloveSize = 1;
    Eyes eyes = Eyes::Round;
    // Degrees by which the brows dip towards the nose; negative looks worried.
    float frown = 14;
    Color brows = Color::Hex(0x231D4F);
    bool blushes = true;
    Shapes headgear;
    // About the middle of the chest, an egg 0.25 wide, 0.21 deep and 0.22 high from there. Girth scales it too.
    Shapes chestGear;
    // A cape, a scarf or a tail, which trails when its wearer moves. It is built about its root, a point of the chest.
    Shapes train;
    Vec3 trainRoot{0, 0.16f, -0.19f};
    float trainLift = 50;  // Degrees, at a run.
};

// A look and the meshes that are its own. They are built when it is first worn, and every copy shares them.
class Costume {
public:
    struct Meshes {
        std::shared_ptr<const Mesh> head, chest, train;
    };

    Costume(FighterLook ownLook = {}) : look(std::move(ownLook)) {}

    const FighterLook& Look() const { return look; }
    const Meshes& OwnMeshes() const;

private:
    FighterLook look;
    std::shared_ptr<Meshes> meshes = std::make_shared<Meshes>();
};

}  // namespace kb
