/*
 * Supplies ready-made looks for crates, rail fences and leafy trees, and turns a look into a
 * breakable object in the scene. The looks are only meshes and colours; AddBreakableBox and
 * AddBreakableTree add the colliders, bodies and breaking components. Both start from AddProp,
 * whose root carries a trigger, and hang the solid and visible parts below it as children on
 * layers of their own. Those children are then handed to the component that breaks the prop.
 */
#include "content/arenas/props.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "match/props/break_manager.h"
#include "match/props/breakable_object.h"

namespace kb {
namespace {

constexpr Color kGold = Color::Hex(0xFFCE2E);
// The turns that bring the top of a box to each of its faces.
constexpr Vec3 kFaces[] = {{0, 0, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 90}, {0, 0, -90}, {180, 0, 0}};

// Without a mesh the part gets no renderer, which is how the unseen collider parts are made.
SceneObject& AddPart(SceneObject& parent, const char* name, int layer, scenery::Shape mesh = nullptr) {
    SceneObject& part = parent.AddChild(name);
    part.SetLayer(layer);
    if (mesh) part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

SceneObject& AddProp(SceneObject& ground, const char* name, Vec3 position, Vec3 reach, Vec3 center) {
    SceneObject& prop = AddPart(ground, name, Layers::PropTrigger);
    prop.transform.SetLocalPosition(position);
    prop.Add<BoxCollider>(reach, center).SetTrigger(true);
    return prop;
}

}  // namespace

BoxLook BoxLook::Crate(Color boards, Color frame) {
    // The boards reach 0.365 from the middle. Frame bars centred at kEdge, 0.345, with a half
    // thickness of 0.06 reach 0.405, so they stand 0.04 proud of the boards.
    constexpr float kHalf = kBoxSide / 2, kEdge = kHalf - 0.055f;
    MeshBuilder box;
    box.Box(Vec3(kBoxSide - 0.07f)).Paint(boards);
    // Four bars along x, repeated in three turns, give the twelve edges of the box.
    for (const Quat& turn : {Quat(), FromEuler(0, 90, 0), FromEuler(0, 0, 90)}) {
        for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            box.Box({kBoxSide, 0.12f, 0.12f}).At(Vec3(0, corner * kEdge)).Turned(turn).Paint(frame);
        }
    }
    // The frame shades the boards, but the studs lie flat on them and shade nothing.
    const auto caster = box.Build();
    // The discs lie at 0.375 and 0.385, above the boards and below the frame, so neither flickers
    // against the wood nor sticks out of the crate.
    for (const Vec3& face : kFaces) {
        box.Sides(10).Disc(0.2f).At(0, kHalf - 0.025f, 0).Turned(FromEuler(face)).Paint(frame);
        box.Disc(0.155f).At(0, kHalf - 0.015f, 0).Turned(FromEuler(face)).Paint(kGold);
    }
    // This second build holds the boards, the frame and the studs; the caster was built before the
    // studs were added.
    const auto model = box.Build();
    model->SetCaster(caster);
    return {model, boards};
}

FenceLook FenceLook::Rails(Color posts, Color rails) {
    MeshBuilder post, panel;
    post.Sides(6).Lathe({{0.115f, 0}, {0.115f, 0.74f}, {0, 0.88f}}).Paint(posts);
    for (const float y : {0.28f, 0.58f}) panel.Box({0.07f, 0.14f, 1}).At(0, y, 0).Paint(rails);
    return {post.Build(), panel.Build()};
}

TreeLook TreeLook::Leafy(Color bark, Color darkLeaves, Color lightLeaves, Color fruit) {
    MeshBuilder stump, trunk, crown;
    stump.Sides(9).Lathe({{0.42f, 0}, {0.29f, 0.12f}, {0.24f, 0.4f}}).Paint(bark);
    // The cut face, hidden while the trunk stands on it. The trunk starts at the same radius and
    // height, 0.24 at 0.4, to hide the join.
    stump.Disc(0.24f).At(0, 0.4f, 0).Paint(Lerp(bark, kWhite, 0.55f));
    trunk.Sides(9).Lathe({{0.24f, 0.4f}, {0.19f, 1}, {0.22f, 1.6f}}).Paint(bark);
    for (const Vec4& ball : {Vec4(0, 2.3f, 0, 0.82f), Vec4(-0.62f, 1.8f, -0.1f, 0.58f), Vec4(0.62f, 1.85f, 0, 0.6f),
                             Vec4(0.05f, 1.72f, -0.5f, 0.52f)}) {
        crown.Sides(ball.w > 0.7f ? 12 : 10).Sphere(ball.w).At(Vec3(ball));
        // Shades by height in the whole tree, not within each ball, so the crown reads as one
        // mass: y = 2.1 is halfway between the two greens.
        crown.Paint([=](Vec3 p, Vec3) { return Lerp(darkLeaves, lightLeaves, InverseLerp(1.3f, 2.9f, p.y)); });
    }
    for (const Vec3& spot : {Vec3(-0.35f, 2.55f, -0.68f), Vec3(0.8f, 2, -0.53f), Vec3(-0.78f, 1.85f, -0.63f),
                             Vec3(0.42f, 2.85f, -0.42f)}) {
        crown.Sides(5).Sphere(0.11f).At(spot).Paint(fruit);
    }
    return {stump.Build(), trunk.Build(), crown.Build()};
}

void AddBreakableBox(SceneObject& ground, Vec3 position, const BoxLook& look) {
    // The trigger reaches well above the box, since fists pass over it.
    SceneObject& box = AddProp(ground, "Box", position + kUp * (kBoxSide / 2), Vec3(kBoxSide + 0.35f), {});
    // The turn is taken from the position, so boxes in different places need not line up, and no
    // angle has to be passed in.
    box.transform.SetLocalEuler({0, 360 * scenery::Noise(position.x, position.z), 0});
    auto& body = box.Add<RigidBody>();
    body.SetMass(1.2f);
    body.drag = 0.4f;
    box.Add<BreakableBox>().coin = 1;

    SceneObject& model = AddPart(box, "Model", Layers::Prop, look.model);
    model.Add<BoxCollider>(Vec3(kBoxSide));
    // Keeps the body on the floor, and out of the fighters' way, once the model has gone.
    AddPart(box, "Rest", Layers::WeaponBody).Add<BoxCollider>(Vec3(kBoxSide - 0.02f));
    auto& breaker = box.Add<BreakManager>();
    breaker.gfx = model;
    breaker.rigidbodyMass = 0.008f;
    breaker.extraPosForce = {0, -0.7f, 0};

    constexpr Vec3 kBoard{kBoxSide, 0.08f, kBoxSide * 0.42f};
    const auto board = MeshBuilder().Box(kBoard, 0.02f).Paint(look.pieces).Build();
    // Leaves out the last turn, the underside, so five faces with two boards each make ten pieces.
    for (const Vec3& face : std::span(kFaces).first(5)) {
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& piece = AddPart(box, "Piece", Layers::GameCore, board);
            piece.transform.SetLocalEuler(face);
            // Turning the offset along with the board carries it to its face. On top it is (0,
            // 0.352, ±0.192), so a board 0.08 thick ends at 0.392, inside the box's half side of
            // 0.4.
            piece.transform.SetLocalPosition(FromEuler(face) * Vec3(0, 0.44f, side * 0.24f) * kBoxSide);
            // A kinematic body ignores gravity and pushes, so the boards stay in place inside the
            // box until something releases them.
            piece.Add<RigidBody>().SetKinematic(true);
            piece.Add<BoxCollider>(kBoard);
            piece.Add<BreakObj>();
        }
    }
}

void AddBreakableTree(SceneObject& ground, Vec3 position, const TreeLook& look) {
    SceneObject& root = AddProp(ground, "Tree", position, {0.9f, 2, 0.9f}, kUp);
    auto& tree = root.Add<BreakableTree>();
    tree.hp = 40;
    tree.bottomPart = AddPart(root, "Bottom", Layers::Prop, look.bottom);
    tree.middlePart = AddPart(root, "Middle", Layers::Prop, look.middle);
    tree.topPart = AddPart(root, "Top", Layers::Prop, look.top);
    // Round and slippery: rivals walk in straight lines, and would stick to a flat side.
    tree.blockCollider = AddPart(root, "Block", Layers::Prop).Add<CapsuleCollider>(0.25f, 2.5f, kUp);
    tree.blockCollider->SetFriction(0);
}

}  // namespace kb
