/*
 * Checks how fighters turn, walk, stop and find their way. Dummies are steered by setting their
 * direction and speed, which shows the bare movement, while rivals keep their AI and show how
 * targets and routes are chosen. Most tests step simulated time and then read positions or hit
 * points; the last asks the blocking and ray queries directly.
 */
#include "content/arenas/props.h"
#include "content/weapons/weapons.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "fighters/ai/path_finding_agent.h"
#include "fighters/body/blocking_objects.h"
#include "fighters/body/collision_detector.h"
#include "fighters/fight_fixture.h"
#include "fighters/weapons/interactable_object.h"
#include "match/arena/environment_manager.h"
#include "match/input_manager.h"

namespace kb {
namespace {

using Movement = FightTest;

// Ninety frames are 1.5 seconds at 60 a second but only 0.375 at 240, and the half turn must be
// complete in both. Exactly opposite directions are the hard case, since they leave open which way
// round to turn.
TEST_F(Movement, AFighterTurnsRightRoundAtAnyFrameRate) {
    auto& dummy = Dummy({}, kForward);
    for (const float frame : {1 / 60.0f, 1 / 240.0f}) {
        dummy.Director = -dummy.transform.Forward();
        for (int i = 0; i < 90; ++i) scene->RunFrame(frame);
        EXPECT_LT(Angle(dummy.transform.Forward(), dummy.Director), 1);
    }
}

TEST_F(Movement, LiftingTheFingerStopsAPlayerWhoseTargetIsOutOfReach) {
    auto& player = Player();
    auto& dummy = Dummy(kRight * 6.0f);
    InputManager::OnTouchDown.Raise();
    player.aiProgress->ChangeTarget(dummy);
    player.Director = kForward;
    player.Speed = 1;
    // Direction and speed are still set when the finger lifts. If the release did not clear them,
    // the player would be far past the 0.2 allowed after a second.
    InputManager::OnTouchUp.Raise();
    RunSeconds(1);
    EXPECT_LT(glm::length(player.transform.Position()), 0.2f);
}

TEST_F(Movement, WalkingStopsAtAnotherFighter) {
    auto& walker = Dummy({}, kForward);
    auto& blocker = Dummy(kForward * 5.0f);
    walker.Director = kForward;
    walker.Speed = 1;
    RunSeconds(1);
    // Free walking covers 3.5 times the fighter's bonus in a second, which shows that nothing
    // holds it up before it reaches the blocker.
    EXPECT_NEAR(walker.transform.Position().z, 3.5f * walker.template_->MovementBonus, 0.25f);
    RunSeconds(1);
    // With a bonus of 1 it would be at 7 by now. It stands 1 short of the blocker instead, and has
    // not pushed it.
    EXPECT_NEAR(walker.transform.Position().z, 4, 0.15f);
    EXPECT_NEAR(blocker.transform.Position().z, 5, 0.01f);
}

TEST_F(Movement, ARivalThatJoinsInMidMatchHuntsThePlayer) {
    auto& player = Player();
    CharacterManager::instance->enemyCount = 1;
    auto& rival = Rival({4, 0, 3});
    // The rival starts 5 away, by the 3-4-5 triangle, and has four seconds to close in and land a
    // blow.
    ASSERT_TRUE(RunUntil([&] { return player.CurrentHp() < 100; }, 4));
    EXPECT_EQ(player.lastAttackerData, rival.USER_DATA());
}

TEST_F(Movement, ARivalFindsAnotherTargetWhenItsOwnIsDestroyed) {
    auto& near = Dummy(kRight * 3.0f);
    auto& far = Dummy(kRight * -6.0f);
    auto& rival = Rival(kForward);
    rival.aiProgress->ChangeTarget(near);
    // Gives the rival time to set out, so that its target vanishes during the chase and not before
    // it.
    RunFrames(10);
    near.object.Destroy();
    EXPECT_TRUE(RunUntil([&] { return far.CurrentHp() < 100; }, 5));
}

TEST_F(Movement, ARivalFetchesAWeaponAndAHurtOneAHealthItem) {
    Dummy({7, 0, 7});
    Lay("bat", kRight * 3.0f);
    auto& rival = Rival(kForward);
    // Enter sets this to -1 for every fighter, so a rival that is to fetch things needs it raised.
    rival.aiProgress->rateToFindItem = 1;
    rival.aiProgress->TargetToWeapon(scene->Find<Weapon>());
    // The weapon is handed over as a target, but the health item is only put on the list, so the
    // rival has to choose it for itself. The two lie on opposite sides.
    EnvironmentManager::Instance->currentItems = {
        HealthItemTemplate().Make(kRight * -3.0f, {}).Get<InteractableObject>()};
    rival.SetCurrentHp(10);
    EXPECT_TRUE(RunUntilIn(rival, "StandMelee"));
    EXPECT_TRUE(RunUntil([&] { return rival.CurrentHp() > 10; }));
}

TEST_F(Movement, ARivalSlidesRoundATreeThatStandsInItsWay) {
    // The tree stands halfway to the item and 0.1 off the straight line, so the rival meets it
    // almost head on.
    AddBreakableTree(SceneObject::Create("Grove"), {0.1f, 0, 2}, {});
    Dummy({7, 0, -7});
    auto& rival = Rival({});
    rival.aiProgress->TargetToItem(HealthItemTemplate().Make(kForward * 4.0f, {}).Get<InteractableObject>());
    rival.SetCurrentHp(10);
    EXPECT_TRUE(RunUntil([&] { return rival.CurrentHp() > 10; }, 4));
}

TEST_F(Movement, APathAgentWalksToItsTargetAndMarksTheSpot) {
    // The agent needs a mesh to walk on, so a failed build ends the test here.
    ASSERT_TRUE(scene->FindObject("Floor")->Add<NavMeshSurface>().BuildNavMesh());
    SceneObject& walker = SceneObject::Create("Walker");
    walker.Add<NavAgent>();
    auto& agent = walker.Add<PathFindingAgent>();
    agent.StartSphere = walker.AddChild("Start");
    agent.EndSphere = walker.AddChild("End");
    agent.target = Dummy({4, 0, 3}).object;
    agent.GoToTarget();
    // Despite its name, this flag marks the arrival: by then the walker is within 0.8 of the
    // target and its agent has stopped.
    ASSERT_TRUE(RunUntil([&] { return agent.StartWalk; }));
    EXPECT_LT(glm::distance(walker.transform.Position(), Vec3{4, 0, 3}), 0.8f);
    EXPECT_LT(glm::distance(agent.EndSphere->transform.Position(), Vec3{4, 0, 3}), 0.2f);
    EXPECT_TRUE(agent.navMeshAgent->isStopped);
}

TEST_F(Movement, QueriesTellWhatStandsInTheWay) {
    auto& player = Player();
    auto& dummy = Dummy(kForward * 5.0f);
    auto& blocking = *player.object.Get<BlockingObjects>();
    EXPECT_FALSE(blocking.blockingData->RightSideBlocked());
    // The dummy's weapon holder is entered, not the dummy itself, yet the list below names the
    // dummy's own object: a part is traced back to its fighter.
    BlockingObjects::AddBlockingObjToDic(blocking.FrontBlockingObjs, player.object, dummy.weaponPos->object);
    EXPECT_TRUE(blocking.blockingData->RightSideBlocked());
    EXPECT_FALSE(blocking.blockingData->LeftSideBlocked());
    EXPECT_EQ(blocking.blockingData->GetFrontBlockingCharacterList(), BlockingObjects::Objects{dummy.object});

    SceneObject& eye = SceneObject::Create("Eye");
    eye.transform.SetPosition({5, 3, 5});
    Vec3 point;
    // The ray starts 3 above the floor and is 5 long, so it reaches it.
    const SceneObject* floor = CollisionDetector::GetCollidingObject(player, eye, -kUp, 5, point);
    ASSERT_EQ(floor, scene->FindObject("Floor"));
    EXPECT_NEAR(point.y, 0, 0.01f);
    // The same ray now finds nothing, so it is the tag and not the shape that rules the floor out.
    scene->FindObject("Floor")->tag = Tags::kObstacle;
    EXPECT_EQ(CollisionDetector::GetCollidingObject(player, eye, -kUp, 5, point), nullptr);
}

}  // namespace
}  // namespace kb
