/*
 * Checks when triggers report that colliders meet and part. Each test places overlapping or nearly
 * touching shapes, runs a few steps and reads the text that a TriggerLog has gathered. Reports
 * come out of the steps, so a change shows in the log only after the next one. Cases in a table
 * start from a new scene, which keeps their logs apart.
 */
#include "physics_fixture.h"

namespace kb {
namespace {

using Triggers = PhysicsTest;

TEST_F(Triggers, TestRealShapesAndNotTheirBounds) {
    using Make = std::function<Collider&(SceneObject&)>;
    const Make sphere = [](SceneObject& o) -> Collider& { return o.Add<SphereCollider>(0.5f); };
    const Make rod = [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.1f, 4.0f, Vec3{}, Axis::Z); };
    const Make box = [](SceneObject& o) -> Collider& { return o.Add<BoxCollider>(); };
    // Each pair is placed just out of touch, then just in. Two spheres of radius 0.5 at (0.72,
    // 0.72) are 1.02 apart and miss, though their bounding boxes overlap; at (0.7, 0.7) they are
    // 0.99 apart and meet. Two crossed rods of radius 0.1 part between 0.21 and 0.19.
    const struct {
        Make fixed, moved;
        float yaw;
        Vec3 outside, inside;
    } cases[] = {
        {sphere, sphere, 0, {0.72f, 0.72f, 0}, {0.7f, 0.7f, 0}},
        {sphere, rod, 45, {0.45f, 0, -0.45f}, {1.5f, 0, 1.5f}},
        {rod, rod, 0, {0.15f, 0.15f, 1}, {0.13f, 0.13f, 1}},
        {rod, rod, 45, {0, 0.21f, 1}, {1, 0.19f, 2}},
        {box, sphere, 0, {0.87f, 0.87f, 0}, {0.83f, 0.83f, 0}},
        {box, box, 45, {0.9f, 0, 0.9f}, {0.8f, 0, 0.8f}},
        {box, box, 0, {2, 0, 0}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Restart();
        SceneObject &zone = At("Zone", {}), &guest = At("Guest", each.outside);
        each.fixed(zone).SetTrigger(true);
        each.moved(guest);
        guest.transform.SetEuler({0, each.yaw, 0});
        const auto &zoneLog = zone.Add<TriggerLog>(), &guestLog = guest.Add<TriggerLog>();
        Steps(2);
        EXPECT_EQ(zoneLog.text, "");
        guest.transform.SetPosition(each.inside);
        Steps(3);
        guest.transform.SetPosition(each.outside);
        Steps();
        // Both sides hear of the meeting, though only the zone is a trigger, and three steps
        // inside still give one entry.
        EXPECT_EQ(zoneLog.text, "+Guest-Guest");
        EXPECT_EQ(guestLog.text, "+Zone-Zone");
    }
}

TEST_F(Triggers, SendTheExitWhateverEndsTheMeeting) {
    // The text is what must follow the first "+Guest". A new parent, or switching off and on
    // between two steps, ends the meeting and starts another. Turning the guest into a trigger
    // changes nothing, since the zone is one already.
    const std::pair<std::function<void(SphereCollider&)>, std::string> cases[] = {
        {[](auto& c) { c.SetEnabled(false); }, "-Guest"},
        {[](auto& c) { c.object.SetActive(false); }, "-Guest"},
        {[](auto& c) { c.object.Destroy(); }, "-Guest"},
        {[](auto& c) { c.object.DestroyAfter(0.01f); }, "-Guest"},
        {[](auto& c) { c.DestroyComponent(); }, "-Guest"},
        {[](auto& c) { c.object.SetLayer(5); }, "-Guest"},
        {[](auto& c) { c.SetRadius(0.1f); }, "-Guest"},
        {[](auto& c) { c.transform.SetParent(&At("Hand", {}).transform); }, "-Guest+Guest"},
        {[](auto& c) { c.SetEnabled(false), c.SetEnabled(true); }, "-Guest+Guest"},
        {[](auto& c) { c.SetTrigger(true); }, ""},
    };
    for (const auto& [act, expected] : cases) {
        Restart();
        // Layer 0 meets only itself, so moving the guest to layer 5 ends the meeting.
        Physics::SetMeetingLayers({{0, 0}});
        SceneObject& zone = At("Zone", {});
        zone.Add<SphereCollider>().SetTrigger(true);
        const auto& log = zone.Add<TriggerLog>();
        auto& guest = At("Guest", {0.8f, 0, 0}).Add<SphereCollider>();
        Steps();
        act(guest);
        // The change itself sends nothing; the exit waits for the next step.
        EXPECT_EQ(log.text, "+Guest");
        Steps(3);
        EXPECT_EQ(log.text, "+Guest" + expected) << &act - &cases[0].first;
    }
}

TEST_F(Triggers, NeverPairTheCollidersOfOneBody) {
    RigidBody& ball = Ball({});
    SceneObject &sensor = ball.object.AddChild("Sensor"), &bone = ball.object.AddChild("Bone");
    sensor.Add<SphereCollider>(2.0f).SetTrigger(true);
    const auto& log = sensor.Add<TriggerLog>();
    bone.Add<SphereCollider>().SetTrigger(true);
    // With a body of its own the bone no longer belongs to the ball's, so the sensor reports it.
    // The ball's own sphere is inside the sensor as well and stays unreported.
    bone.Add<RigidBody>().SetKinematic(true);
    Steps(5);
    EXPECT_EQ(log.text, "+Bone");
}

TEST_F(Triggers, AHookMayDestroyWhatIsAboutToMeetAnother) {
    struct Eater : TriggerLog {
        void WhenTriggerEntered(Collider& other) override {
            TriggerLog::WhenTriggerEntered(other);
            other.object.Destroy();
        }
    };
    // The balls are both on layer 0 and so do not meet each other, only the coin.
    Physics::SetMeetingLayers({{0, 1}});
    At("Coin", {}, 1).Add<SphereCollider>().SetTrigger(true);
    const auto& first = Ball({}).object.Add<Eater>();
    const auto& second = Ball({}).object.Add<Eater>();
    Steps(3);
    EXPECT_EQ(first.text, "+Coin-Coin");
    // Both balls touch the coin in the same step. The first destroys it in its hook, so the second
    // must not be told of it, while the first still gets the exit with the coin's name.
    EXPECT_EQ(second.text, "");
}

}  // namespace
}  // namespace kb
