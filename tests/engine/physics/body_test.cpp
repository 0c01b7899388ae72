/*
 * Drives bodies and colliders through whole physics steps and compares where they end up with
 * values worked out by hand. A step lasts 0.02 s, so fifty of them make one second, and most
 * expected numbers follow from that. Most tests use Steps, where one frame is one step; the two
 * about smooth motion use RunFrames, because there the frame and the step must differ. The last
 * test asks Physics directly, without running a step.
 */
#include "physics_fixture.h"

namespace kb {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, AForceLastsOneStepAndAnImpulseIsInstant) {
    RigidBody& ball = Ball({});
    ball.SetMass(2);
    ball.AddImpulse({4, 0, 0});
    // The impulse of 4 on a mass of 2 shows at once as 2 m/s, before a step has run.
    EXPECT_FLOAT_EQ(ball.Velocity().x, 2);
    ball.AddForce({0, 0, 200});
    EXPECT_EQ(ball.Velocity().z, 0);
    // The force acts in the first step alone: 200 / 2 * 0.02 s = 2 m/s. Were it kept, fifty steps
    // would give 100.
    Steps(50);
    EXPECT_NEAR(ball.Velocity().z, 2, 1e-4);
    EXPECT_NEAR(ball.Velocity().y, -9.81, 1e-3);
    EXPECT_NEAR(ball.transform.Position().x, 2, 1e-3);
}

TEST_F(Bodies, AnExplosionFadesWithDistance) {
    RigidBody &near = Ball({1, 0, 0}), &far = Ball({0, 0, 5});
    // The push fades in a straight line to nothing at the radius of 4. At distance 1 three
    // quarters remain, and 75 * 0.02 s gives 1.5 m/s; the ball at distance 5 is out of reach.
    for (RigidBody* ball : {&near, &far}) ball->AddExplosionForce(100, {}, 4);
    Steps();
    EXPECT_NEAR(near.Velocity().x, 1.5, 1e-4);
    EXPECT_EQ(far.Velocity().z, 0);
}

TEST_F(Bodies, ShapesRestOnAFloorAndFallWhenItGoes) {
    Collider& floor = Floor();
    SceneObject &box = At("Box", {3, 2, 0}), &capsule = At("Capsule", {-3, 2, 0});
    box.Add<BoxCollider>(Vec3{1, 0.2f, 0.5f});
    box.transform.SetEuler({10, 20, 5});
    // The capsule is 1.6 tall and centred 0.8 up, so its foot is at the object's origin and it
    // rests at y 0. Its frozen rotation keeps it from toppling.
    capsule.Add<CapsuleCollider>(0.3f, 1.6f, Vec3{0, 0.8f, 0});
    capsule.Add<RigidBody>().SetRotationFrozen(true);
    RigidBody &ball = Ball({0, 2, 0}), &boxBody = box.Add<RigidBody>();
    Steps(200);
    EXPECT_NEAR(ball.transform.Position().y, 0.5, 0.01);
    EXPECT_NEAR(box.transform.Position().y, 0.1, 0.01);
    EXPECT_NEAR(capsule.transform.Position().y, 0, 0.01);
    EXPECT_TRUE(boxBody.IsSleeping());

    // The scale doubles the sphere's radius from 0.5 to 1, so the resting ball must be lifted by
    // as much.
    ball.transform.SetLocalScale(Vec3{2});
    Steps(50);
    EXPECT_NEAR(ball.transform.Position().y, 1, 0.01);
    // The box was asleep on the floor. Taking the floor away must wake it, or it would hang in the
    // air.
    floor.SetEnabled(false);
    Steps(50);
    EXPECT_LT(box.transform.Position().y, -1);
}

TEST_F(Bodies, EachColliderOfABodyMeetsByItsOwnLayer) {
    // The floor is on layer 2, which meets layer 1 only. The foot has no body of its own, so its
    // sole belongs to the ball's body, yet it is judged by the foot's layer.
    Physics::SetMeetingLayers({{1, 2}, {3, 4}});
    Floor(2);
    RigidBody& ball = Ball({0, 2, 0}, 1);
    ball.SetRotationFrozen(true);
    SceneObject& foot = ball.object.AddChild("Foot");
    foot.SetLayer(3);
    auto& sole = foot.Add<SphereCollider>(0.5f, Vec3{0, -0.5f, 0});
    const auto settledHeight = [&] {
        Steps(100);
        return ball.transform.Position().y;
    };
    EXPECT_NEAR(settledHeight(), 0.5, 0.01);
    // Now the sole meets the floor too. It reaches 0.5 + 0.5 = 1 below the ball's centre and holds
    // the ball at height 1, until it becomes a trigger and holds nothing.
    foot.SetLayer(1);
    EXPECT_NEAR(settledHeight(), 1, 0.01);
    sole.SetTrigger(true);
    EXPECT_NEAR(settledHeight(), 0.5, 0.01);
}

TEST_F(Bodies, WritingTheTransformTeleportsAndKeepsTheVelocity) {
    RigidBody& ball = Ball({});
    ball.SetUseGravity(false);
    ball.SetVelocity({1, 0, 0});
    Steps(3);
    // The jump must not be read as motion: one step later the ball has gone just 1 * 0.02 along x
    // from its new place.
    ball.transform.SetPosition({0, 7, 0});
    Steps();
    EXPECT_LT(glm::distance(ball.transform.Position(), Vec3{0.02f, 7, 0}), 1e-5);

    ball.SetKinematic(true);
    ball.AddImpulse({5, 0, 0});
    ball.transform.SetPosition({0, 3, 0});
    Steps(5);
    EXPECT_EQ(ball.transform.Position(), Vec3(0, 3, 0));
    ball.SetKinematic(false);
    ball.SetVelocity({0, 0, 1});
    Steps(50);
    EXPECT_LT(glm::distance(ball.transform.Position(), Vec3{0, 3, 1}), 1e-4);
}

TEST_F(Bodies, SlowMotionIsSmoothEvenWhileTheGameTurnsAndNudgesTheBody) {
    RigidBody& ball = Ball({});
    ball.interpolate = true;
    ball.SetUseGravity(false);
    ball.SetVelocity({6, 0, 0});
    Steps(2);
    Time::SetScale(0.2f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = ball.transform.Position().x;
        ball.transform.Rotate({0, 3, 0});
        // This hands back the x that is shown along with a new z. Only the differences may move
        // the body; if the shown x replaced the body's own, the advance would stutter.
        ball.transform.SetPosition(ball.transform.Position() + Vec3{0, 0, 0.01f});
        RunFrames();
        ASSERT_NEAR(ball.transform.Position().x - before, 6 * 0.2f * kFrame, 1e-4) << frame;
    }
    EXPECT_NEAR(ball.transform.Position().z, 0.3, 1e-4);
    EXPECT_NEAR(ball.transform.Euler().y, 90, 0.01);
}

TEST_F(Bodies, AKinematicBodyMovedEachStepIsShownSmoothlyAndLosesNoGround) {
    struct Flight : Component {
        void EveryPhysicsStep() override { transform.Translate(kRight * 10.0f * Time::Delta()); }
    };
    RigidBody& ball = Ball({});
    ball.interpolate = true;
    ball.SetKinematic(true);
    ball.object.Add<Flight>();
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.transform.Position().x;
        RunFrames();
        ASSERT_NEAR(ball.transform.Position().x - before, 10 * kFrame, 1e-4) << frame;
    }
    ball.transform.SetPosition({0, 5, 0});
    RunFrames();
    // The comparison is exact, as a jump is shown at once and not blended with the old height.
    EXPECT_EQ(ball.transform.Position().y, 5);
}

TEST_F(Bodies, ARayFindsTheNearestColliderThatItMayHit) {
    Collider& floor = Floor(2);
    auto& cloud = At("Cloud", {0, 3, 0}).Add<SphereCollider>(1.0f);
    cloud.SetTrigger(true);
    // The direction has length 2 on purpose. The distance is still in units of the world: from y
    // 10 to the cloud's top at y 4 is 6, not 3.
    const Ray down{{0, 10, 0}, {0, -2, 0}};
    const auto hit = Physics::RayCast(down, INFINITY);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &cloud);
    EXPECT_NEAR(hit->distance, 6, 0.01);
    EXPECT_NEAR(hit->normal.y, 1, 0.01);
    EXPECT_FALSE(Physics::RayCast(down, 5.9f));
    EXPECT_NEAR(Physics::RayCast(down, 20, 1u << 2).value().point.y, 0, 0.01);
    EXPECT_EQ(Physics::RayCast(down, 20, Physics::kAllLayers, false).value().collider, &floor);
    // The ray starts inside the cloud, which reaches from y 2 to 4, so the cloud is passed over
    // and the floor is found.
    EXPECT_EQ(Physics::RayCast({{0, 3.5f, 0}, -kUp}, 20).value().collider, &floor);
}

}  // namespace
}  // namespace kb
