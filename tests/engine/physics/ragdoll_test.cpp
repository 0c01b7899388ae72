/*
 * Builds jointed figures out of capsules, lets an animated hand strike one of them and checks how
 * it falls. The bones start kinematic and follow the animator; the trigger on the struck figure
 * switches the animator off and hands the bones to physics. The layers decide who takes part: the
 * hand meets the hurt zone, and dead bones meet the ground. A last test leaves the figures out and
 * turns a single limb against the limits of its joint.
 */
#include "engine/anim/animator.h"
#include "engine/physics/joint.h"
#include "physics_fixture.h"

namespace kb {
namespace {

// The values serve as layer numbers. kBone is in neither of the pairs that StageTheBlow sets, so a
// collider on it meets nothing.
enum Layer { kGround, kBone, kDead, kHit, kHurt };

SceneObject& AddBone(SceneObject& parent, std::string name, Vec3 at, float length, AngleRange bend) {
    SceneObject& bone = parent.AddChild(std::move(name));
    bone.transform.SetLocalPosition(at);
    // A negative length lets the bone hang from its joint. For -0.3 the capsule is 0.4 tall and
    // centred at y -0.15, so it reaches 0.05 past both ends.
    bone.Add<CapsuleCollider>(0.1f, std::abs(length) + 0.1f, Vec3{0, length / 2, 0});
    auto& body = bone.Add<RigidBody>();
    body.SetKinematic(true);
    body.SetMass(150);
    body.angularDrag = 1;
    // A bone gets a joint only if its parent has a body. A figure's root has none, so the hips are
    // free and the rest hangs on them.
    if (RigidBody* holder = parent.Get<RigidBody>()) {
        auto& joint = bone.Add<Joint>();
        joint.connectedBody = holder;
        joint.swingX = bend;
        joint.enableProjection = true;
    }
    return bone;
}

// Goes limp when anything enters its trigger.
struct Victim : Component {
    void WhenTriggerEntered(Collider&) override {
        SceneObject& root = transform.Root().object;
        // The animator stops first, or it would go on posing bones that physics should now move.
        root.Get<Animator>()->SetEnabled(false);
        for (RigidBody* body : root.GetAllInChildren<RigidBody>()) {
            body->object.SetLayer(kDead);
            body->SetKinematic(false);
        }
        // This comes after the loop because an impulse does not move a kinematic body. It throws
        // the figure up and towards +z, away from the striker.
        root.transform.FindDeep("ForearmL")->object.Get<RigidBody>()->AddImpulse({0, 6000, 8000});
        struck = true;
    }
    bool struck = false;
};

class Ragdolls : public PhysicsTest {
protected:
    static SceneObject& Figure(Vec3 position, const Clip& clip) {
        SceneObject& root = At("Figure", position, kBone);
        // The figure is put together while inactive, and wakes only when its bones, joints and
        // animator are all there.
        root.SetActive(false);
        SceneObject& hips = AddBone(root, "Hips", {0, 0.8f, 0}, 0.2f, {});
        SceneObject& chest = AddBone(hips, "Chest", {0, 0.2f, 0}, 0.35f, {-20, 40});
        AddBone(chest, "Head", {0, 0.4f, 0}, 0.25f, {-30, 30});
        // The sign mirrors the limbs to x below and above zero. The angles are the same for both
        // sides, since elbows and knees bend about the x axis.
        for (const auto& [side, x] : {std::pair{"L", -1.0f}, {"R", 1.0f}}) {
            SceneObject& arm = AddBone(chest, std::string("Arm") + side, {0.25f * x, 0.3f, 0}, -0.3f, {-140, 50});
            AddBone(arm, std::string("Forearm") + side, {0, -0.3f, 0}, -0.3f, {-130, 0});
            SceneObject& thigh = AddBone(hips, std::string("Thigh") + side, {0.12f * x, 0, 0}, -0.37f, {-90, 30});
            AddBone(thigh, std::string("Shin") + side, {0, -0.37f, 0}, -0.37f, {0, 130});
        }
        auto graph = std::make_shared<StateGraph>();
        graph->AddState("Only", clip.Share());
        root.Add<Animator>(graph);
        root.SetActive(true);
        return root;
    }

    // One figure raises its arm into another, who is swaying.
    Victim& StageTheBlow() {
        Physics::SetMeetingLayers({{kDead, kGround}, {kHit, kHurt}});
        Floor(kGround);
        // The arm hangs still for half a second, then turns by -90 degrees until it points along
        // +z, where the other figure stands. The test relies on this timing: no blow before 0.5 s,
        // and one before 1 s.
        SceneObject& striker = Figure({}, Clip("Punch", 1).Turn("ArmR", {{0.5f, {}}, {1, {-90, 0, 0}}}));
        SceneObject& hand = striker.transform.FindDeep("ForearmR")->object.AddChild("Hand");
        hand.SetLayer(kHit);
        hand.Add<SphereCollider>(0.2f, Vec3{0, -0.3f, 0}).SetTrigger(true);

        const Clip sway = Clip("Sway", 0.6f).Looping().Turn("Chest", {{0, {}}, {0.3f, {15, 0, 0}}, {0.6f, {}}});
        SceneObject& hurt = Figure({0.2f, 0, 1}, sway).AddChild("Hurt");
        hurt.SetLayer(kHurt);
        // The zone stands on the root and not on a bone, so the swaying chest does not move it. It
        // covers the figure from the floor to 1.8.
        hurt.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0}).SetTrigger(true);
        return hurt.Add<Victim>();
    }

    static std::vector<Vec3> Places(const SceneObject& root) {
        std::vector<Vec3> places;
        for (const RigidBody* body : root.GetAllInChildren<RigidBody>()) places.push_back(body->transform.Position());
        return places;
    }
};

TEST_F(Ragdolls, AFigureStruckByAnAnimatedHandFallsInOnePieceAndComesToRest) {
    const Victim& victim = StageTheBlow();
    const SceneObject& root = victim.transform.Root().object;
    RunSeconds(0.5f);
    EXPECT_FALSE(victim.struck);
    ASSERT_TRUE(RunUntil([&] { return victim.struck; }, 0.5f));

    float widestGap = 0, lowest = 1;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        for (const Joint* joint : root.GetAllInChildren<Joint>()) widestGap = std::max(widestGap, joint->Gap());
        // Every frame is looked at, so a joint that opens or a bone that sinks for a moment is
        // caught even if it recovers.
        for (Vec3 place : Places(root)) lowest = std::min(lowest, place.y);
    }
    EXPECT_LT(widestGap, 0.025f);
    EXPECT_GT(lowest, -0.1f);
    const std::vector<Vec3> rest = Places(root);
    for (Vec3 place : rest) EXPECT_LT(place.y, 0.45f);
    // The figure stood at z 1, so the blow must have carried it more than two units.
    EXPECT_GT(rest[0].z, 3);
    // This is the way the shin points, seen from the thigh. A knee bent by 0 to 130 degrees turns
    // it towards -z, so a clearly positive z means that the limit was broken.
    const Vec3 shin = root.transform.FindDeep("ShinL")->LocalRotation() * -kUp;
    EXPECT_LT(shin.z, 0.1f) << "The knee bends the wrong way";
    RunSeconds(1);
    // The comparison is exact: the bodies must lie still, not creep.
    EXPECT_EQ(Places(root), rest);
}

TEST_F(Ragdolls, RunsRepeatBitForBit) {
    const auto run = [this] {
        // Both runs start from a new scene, so nothing left from the first can alter the second.
        Restart();
        const Victim& victim = StageTheBlow();
        RunSeconds(2.5f);
        return Places(victim.transform.Root().object);
    };
    const std::vector<Vec3> first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(Ragdolls, AJointStopsAtEachOfItsLimits) {
    // AddBone sets the bend about x alone, -10 to 120 here. The limits for the other two axes are
    // those that a Joint has by itself.
    for (const auto& [axis, least, most] : {std::tuple{kRight, -10, 120}, {kUp, -20, 20}, {kForward, -45, 45}}) {
        for (const float limit : {least, most}) {
            Restart();
            SceneObject& root = At("Root", {});
            root.SetActive(false);
            root.Add<RigidBody>().SetKinematic(true);
            RigidBody& limb = *AddBone(root, "Limb", {}, -0.4f, {-10, 120}).Get<RigidBody>();
            limb.SetKinematic(false);
            limb.SetUseGravity(false);
            root.SetActive(true);
            for (int step = 0; step < 150; ++step) {
                // The speed is set again before each step, so the limb keeps pressing. At 3
                // radians a second for 3 s it would turn by about 516 degrees if nothing stopped
                // it.
                limb.SetAngularVelocity(axis * std::copysign(3.0f, limit));
                Steps();
            }
            EXPECT_LT(Angle(limb.transform.Rotation(), AngleAxis(limit, axis)), 4) << limit;
        }
    }
}

}  // namespace
}  // namespace kb
