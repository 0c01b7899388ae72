/*
 * Steps tweens frame by frame over a plain float and a scene node, then compares the value and the
 * count of completions with sums done by hand. The fixture's tweens are linear and count their own
 * completions, which tells a finished tween from a killed one.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_time.h"
#include "engine/tween/curve.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class Tweening : public SceneTest {
protected:
    Tween To(float end, float seconds) {
        return Tweens::Field(&node, value, end, seconds).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    }

    Transform& node = SceneObject::Create("node").transform;
    float value = 0;
    int completions = 0;
};

TEST_F(Tweening, TheStartValueIsReadWhenTheDelayEnds) {
    To(20, 1).SetDelay(0.5f);
    RunSeconds(0.25f);
    // Changed within the 0.5 s delay, so at 1 s the tween is halfway from 10 to 20. A start read
    // at creation would give 10, not 15.
    value = 10;
    RunSeconds(0.75f);
    EXPECT_NEAR(value, 15, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, LoopsCountLegs) {
    // Four legs of 0.25 s last 60 frames, so the tween is still active after 59. Yoyo's fourth leg
    // comes back to 0, and Incremental adds 1 four times. A tween completes once, not once a leg.
    for (const auto& [type, end] : {std::pair{LoopType::Restart, 1}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 4}}) {
        value = 0;
        const Tween tween = To(1, 0.25f).SetLoops(4, type);
        RunFrames(59);
        EXPECT_TRUE(tween.IsActive());
        RunFrames();
        EXPECT_EQ(value, end);
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(Tweening, OnlyRealTimeAndZeroLengthTweensFinishAtTimeScaleZero) {
    Time::SetScale(0);
    const Tween scaled = To(1, 0.1f);
    To(2, 0);
    To(3, 0.1f).SetRealTime();
    RunSeconds(1);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAsked) {
    To(1, 1).SetId("a");
    To(2, 1).SetId("b");
    EXPECT_EQ(Tweens::Kill("a"), 1);
    EXPECT_EQ(Tweens::Kill(&node, true), 1);
    To(3, 0.1f);
    // Destroying the node ends its tween without completing it, so value stays below 3.
    node.object.Destroy();
    RunSeconds(1);
    EXPECT_LT(value, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ATweenMayBeKilledFromItsOwnCallback) {
    To(1, 0).OnStart([&] { Tweens::Kill(&node); });
    RunFrames(2);
    EXPECT_EQ(value + completions, 0);

    To(5, 1).OnUpdate([&] { Tweens::Kill(&node, true); });
    RunFrames(2);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, OverlappingShakesEndAtRestAndTurnsTakeTheShortWay) {
    Tweens::Shake(node, 0.5f, Vec3(1));
    RunFrames(7);
    EXPECT_GT(glm::length(node.Position()), 0.01f);
    Tweens::Shake(node, 0.5f, Vec3(1));
    // After 1 of the 2 seconds the short turn from 0 to 340 stands at -10, which reads as 350. The
    // long way would show 170.
    Tweens::Rotate(node, {0, 340, 0}, 2).SetEase(Ease::Linear);
    RunSeconds(1);
    EXPECT_LT(glm::length(node.Position()), 1e-4f);
    EXPECT_NEAR(node.Euler().y, 350, 0.01);
}

TEST(Curves, PassThroughTheirKeysWithoutOvershoot) {
    // The stretch from 1 to 2 is flat. Tangents averaged from the neighbouring keys would dip to
    // about 0.81 at 1.5, ahead of the climb to 5.
    const Curve curve({{0, 0}, {1, 1}, {2, 1}, {3, 5}}, Curve::Shape::Smooth);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1);
    EXPECT_EQ(curve.Evaluate(9), 5);

    // The legs are 2 and 8 long, so half the distance is x = 5, while half the points would be x =
    // 2.
    const Path uneven({{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, false);
    EXPECT_NEAR(uneven.At(0.5f).x, 5, 0.05);
    EXPECT_NEAR(uneven.At(1).x, 10, 1e-4);
}

}  // namespace
}  // namespace kb
