/*
 * Walks an agent over a baked floor and checks its route, where it stops and when it moves at all.
 * The fixture lays the floor and puts the agent at z = -4, so a straight walk to z = 4 passes the
 * origin, where the tests put things in its way.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class Navigating : public SceneTest {
protected:
    Navigating() {
        // The top of the floor lies at y = 0 and its edges at 6 units from the middle.
        surface.object.Add<BoxCollider>(Vec3{12, 1, 12}, Vec3{0, -0.5f, 0});
        agent.transform.SetPosition({0, 0, -4});
    }

    // The nearest that the agent comes to the origin on its way.
    float WalkTo(Vec3 goal) {
        EXPECT_TRUE(agent.SetDestination(goal));
        float nearest = 100;
        EXPECT_TRUE(RunUntil([&] {
            nearest = std::min(nearest, glm::length(agent.transform.Position()));
            return !agent.HasPath();
        }));
        return nearest;
    }

    NavMeshSurface& surface = Spawn<NavMeshSurface>();
    NavAgent& agent = Spawn<NavAgent>();
};

TEST_F(Navigating, AnAgentWalksRoundWhatWasBakedAndStopsAtTheEdge) {
    surface.object.AddChild("Rock").Add<CapsuleCollider>(1.5f, 8.0f);
    // The zone spans the whole floor, so the walk succeeds only because triggers are left out of
    // the bake.
    surface.object.AddChild("Zone").Add<BoxCollider>(Vec3{12, 3, 1}).SetTrigger(true);
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_GT(WalkTo({0, 0, 4}), 1.6f);
    EXPECT_LT(glm::distance(agent.transform.Position(), Vec3{0, 0, 4}), 0.06f);
    WalkTo({0, 0, 20});
    // A goal beyond the floor is accepted, and the agent halts a little short of the edge at 6.
    EXPECT_NEAR(agent.transform.Position().z, 5.6, 0.2);
}

TEST_F(Navigating, AnObstacleCountsOnlyWhileEnabled) {
    auto& obstacle = Spawn<NavObstacle>();
    ASSERT_TRUE(surface.BuildNavMesh());
    EXPECT_GT(WalkTo({0, 0, 4}), 0.78f);
    obstacle.SetEnabled(false);
    // No new bake is needed: once disabled, the obstacle no longer bends the path.
    EXPECT_LT(WalkTo({0, 0, -4}), 0.1f);
}

TEST_F(Navigating, AnAgentWaitsForAMeshAndWhileStopped) {
    EXPECT_FALSE(Spawn<NavMeshSurface>().BuildNavMesh());
    // Refused for now, but the goal is remembered and the walk begins once a mesh exists.
    EXPECT_FALSE(agent.SetDestination({0, 0, 4}));
    RunFrames(10);
    surface.BuildNavMesh();
    RunFrames(60);
    agent.isStopped = true;
    RunFrames(30);
    // Only the 60 frames between the bake and the stop count, one second at full speed.
    EXPECT_NEAR(agent.transform.Position().z, -4 + agent.speed, 0.01);
    EXPECT_NEAR(agent.RemainingDistance(), 4.5, 0.1);
}

}  // namespace
}  // namespace kb
