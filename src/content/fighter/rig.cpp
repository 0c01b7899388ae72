/*
 * Builds a fighter's skeleton as a tree of physics bones and then has it dressed. The hips carry
 * the chest and the legs, and the chest carries the head and the arms; Bone gives each one a
 * capsule and a body, and Jointed ties it to its parent within angle limits. Hands and feet are
 * not bones but Striker triggers at the ends of the forearms and shins. BuildFighterRig adds the
 * marker components, calls DressFighter once the tree is complete, and returns references into it,
 * which hold as long as the tree does.
 */
#include "content/fighter/rig.h"

#include "content/fighter/model.h"
#include "content/fighter/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "fighters/attack_part.h"
#include "foundation/layers.h"

namespace kb {
namespace {

using namespace Skeleton;

constexpr float kBoneMass = 150;
constexpr float kStrikeRadius = 0.35f;

struct Capsule {
    float radius, height;
    Vec3 center;
    Axis along = Axis::Y;
};

SceneObject& ChildAt(SceneObject& parent, const char* name, Vec3 offset) {
    SceneObject& child = parent.AddChild(name);
    child.transform.SetLocalPosition(offset);
    return child;
}

SceneObject& Bone(SceneObject& parent, const char* name, Vec3 offset, Capsule shape) {
    SceneObject& bone = ChildAt(parent, name, offset);
    bone.SetLayer(Layers::Bone);
    auto& collider = bone.Add<CapsuleCollider>(shape.radius, shape.height, shape.center, shape.along);
    collider.SetTrigger(true);
    auto& body = bone.Add<RigidBody>();
    // Kinematic bodies follow their transforms, so clips can pose them. KnockedOut in model.cpp
    // takes the head's leaving this state as the sign that the body has gone limp.
    body.SetKinematic(true);
    body.SetMass(kBoneMass);
    body.drag = 0.15f;
    body.angularDrag = 0.8f;
    return bone;
}

// Bones do not meet each other, so it is these limits that keep a limp limb out of the trunk.
SceneObject& Jointed(SceneObject& bone, AngleRange pitch, AngleRange roll, float twist) {
    // The parent must be a bone with its body already added, which is why the tree is built from
    // the hips outward. The hips themselves have no joint.
    auto& joint = bone.Add<Joint>();
    joint.connectedBody = bone.transform.Parent()->object.Get<RigidBody>();
    joint.swingX = pitch;
    joint.swingZ = roll;
    joint.twist = {-twist, twist};
    joint.enableProjection = true;
    return bone;
}

// Limits are given as for the side with the positive sign. The other side negates and swaps them,
// so that the smaller number still comes first: 25 to 115 becomes -115 to -25.
AngleRange Outward(const Side& side, float least, float most) {
    return side.sign > 0 ? AngleRange{least, most} : AngleRange{-most, -least};
}

// Has no body or joint of its own, so it is carried rigidly by the forearm or shin. `along` is the
// distance down that bone to its end.
SceneObject& Striker(SceneObject& bone, const char* name, float along) {
    SceneObject& striker = ChildAt(bone, name, {0, -along, 0});
    striker.tag = Tags::kAttackPart;
    striker.SetLayer(Layers::Hit);
    striker.Add<SphereCollider>(kStrikeRadius).SetTrigger(true);
    return striker;
}

// Gives the hand.
SceneObject& Arm(SceneObject& chest, const Side& side) {
    SceneObject& upper = Jointed(Bone(chest, side.upperArm, side.Mirror(kShoulder), {0.09f, 0.36f, {0, -0.11f, 0}}),
                                 {-120, 50}, Outward(side, 25, 115), 50);
    SceneObject& lower =
        Jointed(Bone(upper, side.forearm, {0, -kUpperArm, 0}, {0.125f, 0.42f, {0, -0.18f, 0}}), {-110, 0}, {-4, 4}, 10);
    SceneObject& hand = Striker(lower, side.hand, kForearm);
    // Stays the hand's first child because the weapon socket and the glove are added later.
    hand.AddChild("Effects");
    return hand;
}

// Gives the foot.
SceneObject& Leg(SceneObject& hips, const Side& side) {
    SceneObject& upper = Jointed(Bone(hips, side.thigh, side.Mirror(kHipJoint), {0.11f, 0.4f, {0, -0.12f, 0}}),
                                 {-55, 25}, Outward(side, 3, 45), 30);
    // A knee bends from 0 to 110 and an elbow from -110 to 0, so they fold in opposite directions;
    // the 4 degrees of roll make both close to hinges.
    SceneObject& lower =
        Jointed(Bone(upper, side.shin, {0, -kThigh, 0}, {0.115f, 0.38f, {0, -0.15f, 0.02f}}), {0, 110}, {-4, 4}, 10);
    return Striker(lower, side.foot, kShin);
}

}  // namespace

FighterRig BuildFighterRig(SceneObject& root, const Costume& costume) {
    const FighterLook& look = costume.Look();
    SceneObject& model = root.AddChild("Model");
    // Girth widens the capsules of hips and chest along with their meshes; the limbs' capsules
    // keep their size.
    SceneObject& hips = Bone(model, "Hips", kHips, {0.18f * look.girth, 0.48f * look.girth, {}, Axis::X});
    SceneObject& chest =
        Jointed(Bone(hips, "Chest", kWaist, {0.2f * look.girth, 0.52f * look.girth, kChestCenter, Axis::X}), {-25, 35},
                {-20, 20}, 30);
    SceneObject& head =
        Jointed(Bone(chest, "Head", kNeck, {0.32f, 0.7f, kHeadCenter, Axis::X}), {-35, 35}, {-25, 25}, 45);

    SceneObject &leftHand = Arm(chest, kLeftSide), &rightHand = Arm(chest, kRightSide);
    SceneObject &leftFoot = Leg(hips, kLeftSide), &rightFoot = Leg(hips, kRightSide);
    SceneObject& socket = rightHand.AddChild("WeaponSocket");
    leftHand.Add<LeftHand>();
    rightHand.Add<RightHand>();
    leftFoot.Add<LeftLeg>();
    rightFoot.Add<RightLeg>();
    socket.Add<WeaponPos>();

    // Comes after all the bones, since it looks them up by name and takes the head's body.
    DressFighter(model, costume);
    return {model, head, leftHand, rightHand, leftFoot, rightFoot, socket};
}

}  // namespace kb
