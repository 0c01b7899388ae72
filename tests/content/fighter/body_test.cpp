/*
 * Poses a fighter's rig with its animation clips to check where hands and feet are, then hands the
 * same rig to physics as a ragdoll. Where applies a clip at a given time before it reads a part,
 * so each call leaves the model in that pose until the next.
 */
#include "content/fighter/clips.h"
#include "content/fighter/rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class FighterBody : public SceneTest {
protected:
    static FighterRig Build() {
        SceneObject& root = SceneObject::Create("Fighter");
        // The root stays inactive while the rig is put together and is switched on when it is
        // whole.
        root.SetActive(false);
        const FighterRig rig = BuildFighterRig(root);
        root.SetActive(true);
        return rig;
    }
    static Vec3 Where(const FighterRig& rig, const SceneObject& part, const Clip& clip, float seconds) {
        clip.Apply(rig.model.transform, seconds);
        return part.transform.Position();
    }
};

TEST_F(FighterBody, AStrikingLimbReachesItsTargetForThreeStepsOfItsWindow) {
    const FighterRig rig = Build();
    const struct {
        ClipRef clip;
        SceneObject& part;
        float opens, closes;
    } blows[] = {
        {FighterClips::Jab(), rig.leftHand, 0.25f, 0.55f},
        {FighterClips::Cross(), rig.rightHand, 0.25f, 0.55f},
        {FighterClips::Kick(), rig.rightFoot, 0.3f, 0.55f},
        {FighterClips::SwingA(), rig.weaponSocket, 0.25f, 0.55f},
        {FighterClips::SwingB(), rig.weaponSocket, 0.25f, 0.55f},
        {FighterClips::SuperPunch(), rig.rightHand, 0.4f, 0.6f},
    };
    for (const auto& blow : blows) {
        int steps = 0;
        // The window is given as shares of the clip's length and is sampled every 0.02 s.
        for (float time = blow.opens * blow.clip->length; time < blow.closes * blow.clip->length; time += 0.02f) {
            const Vec3 at = Where(rig, blow.part, *blow.clip, time);
            steps += at.z >= 0.8f && std::abs(at.x) < 0.35f;
        }
        // Four samples in a row are 0.06 s from first to last, the three steps of the test's name.
        EXPECT_GE(steps, 4) << blow.clip->name;
    }
}

TEST_F(FighterBody, ARunningFootKeepsStillWhileItIsDown) {
    const FighterRig rig = Build();
    const Clip& run = *FighterClips::Run();
    const Vec3 landed = Where(rig, rig.leftFoot, run, 0);
    EXPECT_NEAR(landed.y, 0.09, 0.01);
    // The clip runs on the spot, so the travel of 3.5 m/s is added here. After 0.1 s the fighter
    // is 0.35 m further on, and the foot must have moved back by as much to stay where it landed.
    for (float time = 0; time < 0.28f * run.length; time += 0.005f) {
        EXPECT_LT(glm::distance(Where(rig, rig.leftFoot, run, time) + kForward * 3.5f * time, landed), 0.015f) << time;
    }
}

TEST_F(FighterBody, WhateverBoneIsStruckTheRagdollHoldsTogetherAndFallsAsleep) {
    const ClipRef poses[] = {FighterClips::Run(), FighterClips::Kick(), FighterClips::DownLie(), FighterClips::Hit()};
    // 4 poses and 11 bones share no factor, so 44 trials meet each pair of pose and bone exactly
    // once.
    for (int trial = 0; trial < 44; ++trial) {
        SCOPED_TRACE(trial);
        Restart();
        Layers::ApplyMeetingRules();
        SceneObject& floor = SceneObject::Create("Floor");
        floor.SetLayer(Layers::Ground);
        floor.Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});
        const FighterRig rig = Build();
        poses[trial % 4]->Apply(rig.model.transform, 0.2f);
        const std::vector<RigidBody*> bones = rig.model.GetAllInChildren<RigidBody>();
        ASSERT_EQ(bones.size(), 11u);
        // Until now the clip has placed the bones. Solid colliders and bodies that are no longer
        // kinematic leave them to the joints and to gravity.
        for (RigidBody* bone : bones) {
            bone->object.SetLayer(Layers::DeadBody);
            bone->object.Get<Collider>()->SetTrigger(false);
            bone->SetKinematic(false);
        }
        // The impulse turns by 50 degrees from trial to trial, and each third one, from trial 0
        // on, is twice as strong.
        bones[trial % 11]->AddImpulse(AngleAxis(trial * 50.0f, kUp) * Vec3{0, 6000, 8000} * (trial % 3 ? 1.0f : 2.0f));

        float widestGap = 0, lowest = 1;
        const std::vector<Joint*> joints = rig.model.GetAllInChildren<Joint>();
        EXPECT_TRUE(RunUntil(
            [&] {
                // The condition also does the measuring: it keeps the worst values while the body
                // falls, which a look at the end would miss.
                for (const Joint* joint : joints) widestGap = std::max(widestGap, joint->Gap());
                for (const RigidBody* bone : bones) lowest = std::min(lowest, bone->transform.Position().y);
                return bones[0]->IsSleeping();
            },
            7));
        EXPECT_LT(widestGap, 0.03f);
        EXPECT_GT(lowest, -0.12f);
        EXPECT_LT(rig.head.transform.Position().y, 0.65f);
    }
}

}  // namespace
}  // namespace kb
