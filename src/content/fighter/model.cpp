#include "content/fighter/model.h"

#include "content/fighter/gear.h"
#include "content/fighter/skeleton.h"
#include "content/look/palette.h"
#include "engine/core/frame_time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace kb {
namespace {

using namespace Skeleton;
using MeshRef = std::shared_ptr<const Mesh>;

constexpr float kRadius = FighterLook::kHeadRadius;
constexpr float kHeadWidth = FighterLook::kHeadWidth;
constexpr float kEyeSpacing = 0.125f;
constexpr float kEyeHeight = 0.01f;
constexpr float kMouthHeight = -0.135f;
constexpr float kLimbLength = 0.24f;
constexpr Color kInk = look::kInk;
constexpr Color kShade = Color::Hex(0xB4B8D0);  // Darkens the tint of a shared mesh.
// A metre of a figure covers 0.07 of the picture's height in a match, where half the sides look the same, and five
// make the thinnest part as round as six; 0.1 at home, 0.15 in the shop and more in its pictures. A shadow map is
// coarser still.
constexpr float kCoarseDetail = 0.5f, kCoarseBelow = 0.09f, kCasterDetail = 0.25f;
constexpr int kFewestCoarseSides = 5, kFewestCasterSides = 4;

// `make` builds the mesh with the builder that it is given; the parts of a look that make builders of their own are
// coarsened too.
// `cast` builds the shadow's mesh, where what lies within another part's shadow is left out.
template <class Make, class Cast = Make>
MeshRef Detailed(const Make& make, const Cast& cast) {
    const std::shared_ptr<Mesh> full = make(MeshBuilder());
    std::shared_ptr<Mesh> coarse;
    {
        const MeshBuilder::Coarsening fewerSides(kCoarseDetail, kFewestCoarseSides);
        coarse = make(MeshBuilder());
    }
    const MeshBuilder::Coarsening fewestSides(kCasterDetail, kFewestCasterSides);
    coarse->SetCaster(cast(MeshBuilder()));
    full->SetCoarser(std::move(coarse), kCoarseBelow);
    return full;
}

template <class Make>
MeshRef Detailed(const Make& make) {
    return Detailed(make, make);
}

// Measured from the height of the eyes, so that scaling blinks them.
void PasteEye(MeshBuilder& mesh, Vec2 offset, float lift) {
    Gear::Paste(mesh, Vec2{kEyeSpacing, kEyeHeight} + offset, lift).At(0, -kEyeHeight, 0).Mirrored();
}

std::shared_ptr<Mesh> OpenEyes(MeshBuilder eyes, FighterLook::Eyes style) {
    using Eyes = FighterLook::Eyes;
    const auto oval = [&](Vec2 size, Vec2 offset, float lift, Color color) {
        eyes.Disc(1).Scaled(size.x, 1, size.y).Paint(color);
        if (style == Eyes::Sleepy) eyes.Warped([](Vec3 p) { return Vec3{p.x, p.y, std::max(p.z, -0.015f)}; });
        PasteEye(eyes, offset, lift);
    };
    eyes.Sides(14);
    if (style != Eyes::Beady) oval({0.088f, 0.102f}, {}, 0.012f, kWhite);
    oval({0.05f, 0.066f}, {-0.014f, -0.004f}, 0.018f, kInk);
    eyes.Sides(6);
    oval({0.017f, 0.019f}, {-0.002f, style == Eyes::Sleepy ? -0.015f : 0.024f}, 0.023f, kWhite);
    return eyes.Build();
}

MeshRef OpenEyes(FighterLook::Eyes style) {
    return Detailed([style](MeshBuilder eyes) { return OpenEyes(std::move(eyes), style); });
}

MeshRef CrossedEyes() {
    MeshBuilder eyes;
    for (const float tilt : {-45.0f, 45.0f}) {
        eyes.Box({0.17f, 0.02f, 0.04f}).Turned(0, tilt, 0).Paint(kInk);
        PasteEye(eyes, {}, 0.012f);
    }
    return eyes.Build();
}

// A grin about its upper lip: scaling opens it, and a negative scale turns it down.
std::shared_ptr<Mesh> Mouth(MeshBuilder mouth) {
    mouth.Sides(12).Disc(1).Warped([](Vec3 p) { return Vec3{p.x * 0.08f, 0, p.z > 0 ? p.z * 0.04f : p.z * -0.008f}; });
    Gear::Paste(mouth.Paint(Color::Hex(0x64182E)), {}, 0.006f - kRadius);
    return mouth.Build();
}

struct SharedMeshes {
    MeshRef limb = Detailed([](MeshBuilder limb) {
        return limb.Sides(8).Limb({}, {0, -kLimbLength, 0}, 1.0f / 11, 1.0f / 12.5f).Build();
    });
    MeshRef pelvis = Detailed([](MeshBuilder pelvis) {
        return pelvis.Sides(10).Sphere(0.2f).Scaled(1.18f, 0.78f, 0.95f).At(0, -0.01f, 0).Build();
    });
    // clang-format off
    // The thumb and the cuff hardly reach past the fist, and the cuff's shadow is the forearm's.
    MeshRef glove = Detailed([](MeshBuilder glove) {
        return glove
            .Sides(12).Sphere(0.145f).Scaled(0.98f, 1.05f, 1).At(0, -0.01f, 0)
            .Sides(6).Sphere(0.062f).Scaled(1, 1.3f, 1).At(0, 0.02f, 0.125f)
            .Sides(8).Cone(0.095f, 0.07f, 0.11f).At(0, 0.135f, 0).Paint(kShade)
            .Build();
    }, [](MeshBuilder fist) { return fist.Sides(12).Sphere(0.145f).Scaled(0.98f, 1.05f, 1).At(0, -0.01f, 0).Build(); });
    MeshRef shoe = Detailed([](MeshBuilder shoe) {
        return shoe
            .Sides(10).Lathe({{0, 0}, {0.112f, 0}, {0.12f, 0.04f}, {0.108f, 0.115f}, {0.06f, 0.16f}, {0, 0.17f}})
                .Paint([](Vec3 p, Vec3) { return p.y < 0.02f ? kShade : kWhite; })
                .Scaled(1, 1, 1.45f).At(0, -kAnkleHeight, 0.05f)
            .Build();
    });
    // clang-format on
    MeshRef brow = MeshBuilder().Box({0.13f, 0.034f, 0.03f}).Build();
    MeshRef mouth = Detailed(Mouth);
    MeshRef crossedEyes = CrossedEyes();
    std::array<MeshRef, 3> eyes{OpenEyes(FighterLook::Eyes::Round), OpenEyes(FighterLook::Eyes::Beady),
                                OpenEyes(FighterLook::Eyes::Sleepy)};
};

const SharedMeshes& Shared() {
    static const SharedMeshes meshes;
    return meshes;
}

std::shared_ptr<Mesh> Head(MeshBuilder head, const FighterLook& look) {
    head.Sides(18).Sphere(kRadius).Scaled(kHeadWidth, 1, 1).Paint(look.skin);
    if (look.blushes) {
        head.Sides(8).Disc(0.045f).Scaled(1.15f, 1, 0.7f).Paint(look.skin * Color::Hex(0xFFC2C2));
        Gear::Paste(head, {0.2f, -0.105f}, 0.003f).Mirrored();
    }
    if (look.headgear) look.headgear(head, look);
    return head.Build();
}

MeshRef Head(const FighterLook& look) {
    return Detailed([&](MeshBuilder head) { return Head(std::move(head), look); });
}

std::shared_ptr<Mesh> Chest(MeshBuilder chest, const FighterLook& look) {
    chest.Sides(12);
    chest.Lathe({{0.215f, -0.17f}, {0.245f, -0.04f}, {0.25f, 0.06f}, {0.21f, 0.16f}, {0.11f, 0.22f}, {0, 0.23f}})
        .Scaled(1, 1, 0.84f)
        .Paint(look.suit);
    chest.Lathe({{0.17f, -0.23f}, {0.24f, -0.205f}, {0.244f, -0.15f}, {0.215f, -0.135f}})
        .Scaled(1, 1, 0.86f)
        .Paint(look.trim);
    if (look.chestGear) look.chestGear(chest, look);
    return chest.Build();
}

MeshRef Chest(const FighterLook& look) {
    return Detailed([&](MeshBuilder chest) { return Chest(std::move(chest), look); });
}

MeshRef Train(const FighterLook& look) {
    return Detailed([&](MeshBuilder train) {
        look.train(train, look);
        return train.Build();
    });
}

// Once the body has gone limp no clip will finish what it began: this crosses the eyes out and unswells the gloves.
class KnockedOut final : public Component {
public:
    explicit KnockedOut(RigidBody& ownHead) : head(ownHead) {}

    void AfterFrame() override {
        if (head->IsKinematic()) return;
        transform.FindDeep("Eyes")->object.Get<MeshRenderer>()->mesh = Shared().crossedEyes;
        for (const char* part : {"Eyes", kLeftSide.glove, kRightSide.glove})
            transform.FindDeep(part)->SetLocalScale(Vec3{1});
        SetEnabled(false);
    }

private:
    Handle<RigidBody> head;
};

// Swings a cape or a tail away from the way it is carried, and flutters it.
class Trailing final : public Component {
public:
    explicit Trailing(float liftAtARun) : lift(liftAtARun) {}

    void WhenEnabled() override { before = transform.Position(); }

    void AfterFrame() override {
        constexpr float kRunSpeed = 3.5f;
        const float delta = Time::Delta();
        if (delta <= 0) return;
        const Vec3 moved = transform.Position() - std::exchange(before, transform.Position());
        const Vec3 pace = glm::conjugate(transform.Parent()->Rotation()) * moved / (delta * kRunSpeed);
        const Vec2 pull{std::clamp(pace.x, -1.0f, 1.0f), Clamp01(pace.z - pace.y)};
        swing = glm::mix(swing, pull, 1 - std::exp(-9 * delta));
        const float flutter = swing.y * std::sin(20 * Time::Now());
        transform.SetLocalEuler({lift * (swing.y + 0.12f * flutter), 40 * swing.x + 8 * flutter, -25 * swing.x});
    }

private:
    float lift;
    Vec3 before{};
    Vec2 swing{};
};

MeshRenderer& Hang(SceneObject& bone, const char* name, MeshRef mesh, Color tint, Vec3 offset = {},
                   Vec3 scale = Vec3{1}) {
    SceneObject& part = bone.AddChild(name);
    part.transform.SetLocalPosition(offset);
    part.transform.SetLocalScale(scale);
    auto& renderer = part.Add<MeshRenderer>(std::move(mesh), Material::Lit(tint));
    renderer.receivesShadows = false;  // Up close, a figure's shadow on itself is ragged.
    return renderer;
}

// A place on the skin, facing outward, within which clips move a feature.
SceneObject& OnFace(SceneObject& head, Vec3 fromCenter, float roll) {
    SceneObject& place = head.AddChild("Feature");
    place.transform.SetLocalPosition(kHeadCenter + fromCenter);
    place.transform.SetLocalRotation(LookRotation(fromCenter) * AngleAxis(roll, kForward));
    return place;
}

void DressFace(SceneObject& head, const FighterLook& look) {
    const MeshRef& open = Shared().eyes.at(static_cast<std::size_t>(look.eyes));
    MeshRenderer& eyes = Hang(head, "Eyes", open, kWhite, kHeadCenter + kUp * kEyeHeight);
    MeshRenderer& mouth = Hang(OnFace(head, {0, kMouthHeight, 0.301f}, 0), "Mouth", Shared().mouth, kWhite);
    mouth.sharedMaterial->unlit = mouth.sharedMaterial->twoSided = true;
    std::vector features{&eyes, &mouth};
    for (const Side& side : {kLeftSide, kRightSide}) {
        SceneObject& ridge = OnFace(head, side.Mirror({kEyeSpacing, 0.122f, 0.3f}), look.frown * side.sign);
        features.push_back(&Hang(ridge, side.brow, Shared().brow, look.brows));
    }
    for (MeshRenderer* feature : features) {
        feature->castsShadows = false;
        feature->sharedMaterial->rim = 0;
    }
}

}  // namespace

const Costume::Meshes& Costume::OwnMeshes() const {
    if (!meshes->head) *meshes = {Head(look), Chest(look), look.train ? Train(look) : nullptr};
    return *meshes;
}

void DressFighter(SceneObject& model, const Costume& costume) {
    const FighterLook& look = costume.Look();
    const Costume::Meshes& own = costume.OwnMeshes();
    const auto bone = [&](const char* name) -> SceneObject& { return model.transform.FindDeep(name)->object; };
    // A lower limb is inset from its joints, or its round ends would show through elbow and shoe.
    const auto limb = [&](const char* name, Color tint, float thickness, float inset = 0) {
        const float width = thickness * look.girth;
        Hang(bone(name), "Limb", Shared().limb, tint, -kUp * inset, {width, 1 - 1.7f * inset / kLimbLength, width});
    };
    const Vec3 build{look.girth, 1, look.girth};
    // The thighs and the trunk cover its shadow.
    Hang(bone("Hips"), "Pelvis", Shared().pelvis, look.trousers, {}, build).castsShadows = false;
    Hang(bone("Chest"), "Trunk", own.chest, kWhite, kChestCenter, build);
    // A little glow of its own keeps a face from going grey on its shaded side.
    Hang(bone("Head"), "Skull", own.head, kWhite, kHeadCenter).sharedMaterial->emission =
        look.skin * Color::Hex(0x140C08);
    DressFace(bone("Head"), look);
    for (const Side& side : {kLeftSide, kRightSide}) {
        limb(side.upperArm, look.suit, 1.05f);
        limb(side.forearm, look.sleeves ? look.suit : look.skin, 0.72f, 0.035f);
        limb(side.thigh, look.trousers, 1.25f);
        limb(side.shin, look.shorts ? look.skin : look.trousers, look.shorts ? 0.8f : 0.98f, 0.025f);
        // Clips swell the glove, so its size goes on a child.
        SceneObject& glove = bone(side.hand).AddChild(side.glove);
        Hang(glove, "Leather", Shared().glove, look.gloves, {}, Vec3{look.gloveSize}).sharedMaterial->gloss = 0.3f;
        Hang(bone(side.foot), "Shoe", Shared().shoe, look.shoes);
    }
    if (own.train) {
        Hang(bone("Chest"), "Train", own.train, kWhite, kChestCenter + look.trainRoot * build)
            .object.Add<Trailing>(look.trainLift);
    }
    model.Add<KnockedOut>(*bone("Head").Get<RigidBody>());
}

}  // namespace kb
