/*
 * Follows struck fighters through their fall: a fatal punch replayed with and without drawing, two
 * falls off the island's edge, and a death in mid punch. Play rebuilds the whole scene from a
 * fixed seed and returns a trace that can be compared bit for bit. The edge tests swap the
 * fixture's floor for the meadow's ground, write the attack data to the victim by hand and trigger
 * its reaction. In the falls the bones are the rigid bodies under the victim's animator, and the
 * first of them is taken as the hips.
 */
#include <bit>

#include "content/arenas/arenas.h"
#include "content/fighter/attacks.h"
#include "content/match/camera_rig.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/body/ragdoll.h"
#include "fighters/fight_fixture.h"
#include "foundation/layers.h"

namespace kb {
namespace {

class Knockout : public FightTest {
protected:
    // A fatal punch and the fall. Gives the bits of every bone's place in each frame, until the body sleeps.
    std::vector<std::uint32_t> Play(bool drawn) {
        Restart();
        // Seeded before the arena is opened, so that building the scene and choosing the fighters
        // draw on the same random sequence in both runs.
        SeedRandom(7);
        OpenArena();
        BuildSun();
        Spawn<Camera>().transform.SetPosition({0, 2, -9});
        CharacterControl &player = Player(), &victim = Dummy();
        // The punch deals 10, so one hit point makes it fatal.
        victim.template_->CurrentHp = 1;
        const std::vector<RigidBody*> bones = victim.SkinnedMeshAnimator->object.GetAllInChildren<RigidBody>();

        std::vector<std::uint32_t> trace;
        player.Attack = true;
        EXPECT_TRUE(RunUntil([&] {
            if (drawn) Graphics::DrawFrame();
            for (const RigidBody* bone : bones) {
                const Vec3 at = bone->transform.Position();
                const Quat turn = bone->transform.Rotation();
                // Comparing bits is stricter than comparing floats: it tells -0 from 0, and the
                // same NaN matches itself. Each bone adds seven values a frame, so ten bones would
                // add 70.
                for (const float value : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w})
                    trace.push_back(std::bit_cast<std::uint32_t>(value));
            }
            // A kinematic bone is not moved by forces, so sleep counts only once the body has been
            // let go.
            return !bones[0]->IsKinematic() && bones[0]->IsSleeping();
        }));
        EXPECT_TRUE(victim.IsDead());
        const Vec3 hips = bones[0]->transform.Position();
        EXPECT_NEAR(hips.y, 0.25, 0.2);
        // The victim stood at z = 1, so its hips must have travelled more than 1 further from the
        // player.
        EXPECT_GT(hips.z, 2) << "The blow throws the body back";
        return trace;
    }
};

TEST_F(Knockout, APunchedFighterFallsAndRestsBitForBitTheSameDrawnOrNot) {
    // The drawn run comes second, so the triangle count below belongs to it. That count shows that
    // something was really drawn, without which the comparison would prove nothing.
    const auto unseen = Play(false), seen = Play(true);
    EXPECT_GT(Graphics::TrianglesDrawn(), 1000);
    // Equal vectors also have equal length, so both bodies must fall asleep in the same frame. A
    // failure does not print the two long traces.
    EXPECT_TRUE(seen == unseen);
}

// Whoever dealt the blow has turned away by the time the fall kills, one way or the other.
TEST_F(Knockout, AFighterKnockedOverAFenceToItsDeathTurnsOverAndDropsClearOfTheIsland) {
    // The fixture's floor reaches 8 from the middle, past the island's edge at 6.4, and would
    // catch the falling body.
    for (const char* name : {"Floor", "Hole"}) Scene::Current().FindObject(name)->Destroy();
    ThemeArtOf("meadow").ground.Make();
    RunFrames(70);
    const Vec3 out = kForward;  // Over the fence at the back, between a box and a crate.
    const float edge = 6.4f;
    for (const float turn : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(::testing::Message() << "the striker turned by " << turn);
        CharacterControl& striker = Player(out * 3.8f, out);
        CharacterControl& victim = Dummy(out * 4.8f, -out);
        victim.template_->CurrentHp = 10;
        // No punch is thrown: the victim is given the data of one and its knockdown is triggered
        // directly, so the striker's own animation plays no part.
        victim.DAMAGE_DATA()->SetData(striker, FighterAttacks::All().superPunch, {}, {});
        victim.SetTrigger(TransitionParameter::Knockdown);
        victim.AddForce(true);
        ASSERT_TRUE(RunUntil([&] { return victim.transform.Position().y < 0; }));
        // Turned about the upright axis while the victim is already below the ground's top but not
        // yet dead: 0 still faces the victim, 180 shows it the striker's back. The fall has to
        // come out the same.
        striker.transform.SetForward(Quat(glm::radians(Vec3(0, turn, 0))) * out);

        ASSERT_TRUE(RunUntil([&] { return victim.transform.Position().y < -0.8f; }));
        const Vec3 up = victim.SkinnedMeshAnimator->transform.Up();
        // The angle between the model's up and the world's up: 0 is upright, 90 is lying flat.
        EXPECT_GT(glm::degrees(std::acos(glm::dot(up, kUp))), 45) << "It turns over as it drops";

        ASSERT_TRUE(RunUntil([&] { return victim.IsDead(); }));
        const RigidBody& hips = *victim.SkinnedMeshAnimator->object.GetAllInChildren<RigidBody>().front();
        float highest = hips.transform.Position().y, nearest = 99;
        // The result is not checked here, since the height expected below fails if time runs out.
        // The distance leaves out the height, so it is measured from the island's upright axis.
        RunUntil([&] {
            const Vec3 at = hips.transform.Position();
            highest = std::max(highest, at.y);
            nearest = std::min(nearest, glm::length(Vec2(at.x, at.z)));
            return at.y < -8;
        });
        EXPECT_LT(hips.transform.Position().y, -8) << "It keeps falling";
        EXPECT_LT(highest, 0) << "It never comes back up";
        EXPECT_GT(nearest, edge + 0.3f) << "It never touches the island's side";
        striker.object.Destroy();
        victim.object.Destroy();
        RunFrames(2);
    }
}

// A kick that only just slides a fighter off the edge drops it against the island's side, facing the island; and once
// the kick is over it runs on at whoever it was after.
TEST_F(Knockout, AFighterKickedJustOffTheEdgeTurnsAwayAndDropsClearWithNoBoneInsideTheIsland) {
    for (const char* name : {"Floor", "Hole"}) Scene::Current().FindObject(name)->Destroy();
    ThemeArtOf("meadow").ground.Make();
    RunFrames(70);
    // Made unit length, so the factors below are distances from the middle: the victim starts at
    // 5.7, which is 0.7 short of the edge.
    const Vec3 out = Normalized(Vec3{-0.3f, 0, -1});  // Where no fence stands.
    CharacterControl& striker = Player(out * 4.7f, out);
    CharacterControl& victim = Dummy(out * 5.7f, -out);
    victim.template_->CurrentHp = 10;
    victim.DAMAGE_DATA()->SetData(striker, FighterAttacks::All().kick, {}, {});
    victim.SetTrigger(TransitionParameter::Knockback);
    // A dummy's AI is switched off, so its run is set by hand. It faces the island, and this speed
    // therefore drives it back that way once the kick lets go.
    victim.Speed = 1;

    const std::vector<RigidBody*> bones = victim.SkinnedMeshAnimator->object.GetAllInChildren<RigidBody>();
    // Under a ground's top, which a ray from the point up does not meet.
    const auto inside = [](Vec3 at) {
        // For a point at -0.5 under a top at 0, this ray starts at 1.5 and hits at 0, above the
        // point. A point more than 2 below the top is not found, because the ray then starts
        // beneath that top.
        const auto top = Physics::RayCast({at + kUp * 2.0f, -kUp}, 2, LayerMask(Layers::Ground), false);
        if (!top || top->point.y < at.y) return false;
        const auto over = Physics::RayCast({at, kUp}, 2, LayerMask(Layers::Ground), false);
        // In open air beneath an overhang the upward ray meets the same collider from below, and
        // the point does not count as inside.
        return !over || over->collider != top->collider;
    };
    ASSERT_TRUE(RunUntil([&] { return victim.transform.Position().y < -0.8f; })) << "It goes over the edge";
    const Vec3 up = victim.SkinnedMeshAnimator->transform.Up();
    // An upright body gives 0 here; 0.3 means a lean of about 17 degrees outwards.
    EXPECT_GT(glm::dot(up, out), 0.3f) << "It turns over away from the island";

    ASSERT_TRUE(RunUntil([&] { return !bones[0]->IsKinematic(); }));
    float nearest = 99;
    RunUntil([&] {
        for (const RigidBody* bone : bones) {
            const Vec3 at = bone->transform.Position();
            EXPECT_FALSE(inside(at)) << bone->object.name << " is inside the island at " << at.y;
        }
        const Vec3 hips = bones[0]->transform.Position();
        nearest = std::min(nearest, glm::length(Vec2(hips.x, hips.z)));
        // Stopping at the first failure keeps a bone that is stuck inside from being reported
        // again in every frame.
        return hips.y < -8 || HasFailure();
    });
    EXPECT_LT(bones[0]->transform.Position().y, -8) << "It keeps falling";
    EXPECT_GT(nearest, 6.4f + 0.3f) << "It drops clear of the island's side, and never goes back under it";
}

TEST_F(Knockout, AFighterKilledInMidPunchLosesItsSwollenGlove) {
    CharacterControl& fighter = Player();
    // Takes the larger of the two gloves, so the test need not know which hand punches.
    const auto swelling = [&] {
        return std::max(fighter.transform.FindDeep("GloveL")->LocalScale().x,
                        fighter.transform.FindDeep("GloveR")->LocalScale().x);
    };
    fighter.Attack = true;
    ASSERT_TRUE(RunUntil([&] { return swelling() > 1.2f; }));
    // The ragdoll is set off directly at the moment the glove is large, so no blow has to be timed
    // to land in mid punch.
    fighter.subComponentProcessor->ragdollData->RagdollTriggered = true;
    RunSeconds(0.5f);
    // Exactly 1, so the glove must be back at its own size and not merely shrinking.
    EXPECT_EQ(swelling(), 1);
}

}  // namespace
}  // namespace kb
