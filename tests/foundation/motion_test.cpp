/*
 * Runs movement, scale, rotation, jump and label animations in a test scene and compares
 * positions, angles, scales and callback counts at chosen moments. State machine tests spawn
 * actions, put them into StateDatas while the manager is being spawned, then select a state by
 * name and let frames pass. Curve and jump formulas are checked directly, without waiting.
 * Table-driven tests give each row its own object, so one row's motion cannot disturb the next.
 */
#include "engine/anim/animator.h"
#include "engine/canvas/world_text.h"
#include "foundation/state_actions/go_state_manager.h"
#include "foundation/transform_extend.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using MotionTest = SceneTest;

// The delay of 0.125 falls between the frames that end at 0.1 and 0.2, so no frame lands on it.
// The 25 frames cover 2.5 seconds, enough for the 2-second state to hand over to "rest".
TEST_F(MotionTest, ALongFrameCannotSkipAnAction) {
    for (const float totalTime : {1.0f, 0.0f}) {
        auto& move = Spawn<GOActionMovement>();
        move.target = move.transform;
        move.end = {2, 0, 0};
        move.delayTime = 0.125f;
        move.totalTime = totalTime;
        int starts = 0;
        move.onProcessStateEvents.Subscribe(&move, [&starts] { ++starts; });
        auto& states = Spawn<GOStateManager>([&](auto& m) { m.StateDatas = {{"go", {move}, "rest", 2}, {"rest"}}; });
        states.SetCurrentState("go");
        for (int frame = 0; frame < 25; ++frame) scene->RunFrame(0.1f);
        EXPECT_EQ(starts, 1);
        // With totalTime 1 the target arrives at x = 2. With totalTime 0 the expected x is 0: the
        // action still raises its start event once, but does not move the target.
        EXPECT_NEAR(move.transform.Position().x, 2 * totalTime, 0.01f);
        EXPECT_EQ(states.CurrentState(), "rest");
    }
}

// The pulse goes from 1 towards 2 and back, so it must be large at 0.38 seconds and small again at
// 1.08. The pop only shrinks from 2 to 1. The last check is exact, so each animation has to finish
// on its end value and not merely close to it.
TEST_F(MotionTest, APulseReturnsAndAPopStartsLarge) {
    Transform& pulse = SceneObject::Create("Pulse").transform;
    Transform& pop = SceneObject::Create("Pop").transform;
    int done = 0;
    TransformExtend::DOScaleRevese(pulse, 1, 2, 1, 0, [&] { ++done; });
    TransformExtend::DOScale(pop, 2, 1, 1, 0.3f, [&] { ++done; });
    RunSeconds(0.38f);
    EXPECT_GT(pulse.LocalScale().x, 1.7f);
    EXPECT_GT(pop.LocalScale().x, 1.7f);
    RunSeconds(0.7f);
    EXPECT_EQ(std::tuple(pulse.LocalScale().x, pop.LocalScale().x, done), std::tuple(1.0f, 1.0f, 2));
}

TEST_F(MotionTest, JumpsReachTheirHeightAndLand) {
    const JumpData up = MovementExtend::CalculateJumpData(2, 0, 1);
    // A height of 2 over one second gives a speed of 4 * 2 / 1 = 8 and a gravity of -8 * 2 / 1 =
    // -16. At half time that is 8 * 0.5 - 8 * 0.25 = 2, the height asked for.
    EXPECT_EQ(std::pair(up.gravity, up.initialVelocity), std::pair(-16.0f, 8.0f));
    const JumpData3D arc = MovementExtend::CalculateJumpData(Vec3(), Vec3(), {1, 4, -2}, 1);
    // The axes are not treated alike. At half time x and z reach their full 1 and -2, while a y of
    // 4 peaks at 1, following 4t - 4t * t. The jump action tests below rely on the same y curve.
    EXPECT_EQ(JumpDataExtend::GetPositionAtTime(arc, 0.5f), Vec3(1, 1, -2));
    EXPECT_EQ(JumpDataExtend::GetPositionAtTime(arc, 1), Vec3());
}

TEST_F(MotionTest, ACurveRunsOnBeyondItsEndsButItsVelocityDoesNot) {
    const std::vector<Vec3> arch{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    EXPECT_EQ(MovementExtend::CalculateBezier(0.5f, std::vector<float>{0, 1, 0}), 0.5f);
    // Past the end the formula simply continues: at t = 2 the weights are 1, -4 and 4, so x = -4 +
    // 8 = 4 and y = -4 * 2 = -8.
    EXPECT_EQ(MovementExtend::CalculateBezier(2, arch), Vec3(4, -8, 0));
    EXPECT_EQ(MovementExtend::CalculateBezier(0.5f, std::vector<Vec3>{}), Vec3());
    // Velocity is held to the range 0 to 1. At t = -1 it equals the start slope, 2 * (1, 2) = (2,
    // 4), and at t = 2 the end slope, 2 * (1, -2) = (2, -4).
    for (const auto& [t, rise] : {std::pair{-1.0f, 4}, {0.5f, 0}, {2.0f, -4}}) {
        EXPECT_EQ(MovementExtend::CalculateQuadraticVelocity(t, arch[0], arch[1], arch[2]), Vec3(2, rise, 0));
    }
}

TEST_F(MotionTest, AJumpCanBeEndedPartWayAlongItsArc) {
    auto& jump = Spawn<GOActionJump>();
    jump.target = jump.transform;
    jump.transform.SetLocalPosition({5, 0, 0});
    jump.height = {0, 4, 0};
    jump.Init(1);
    jump.SetData(0.75f);
    // Cutting the one-second arc at 0.75 moves its end to that point: y = 4 * 0.75 - 4 * 0.75 *
    // 0.75 = 0.75. The x of 5 comes from where the target stood.
    EXPECT_EQ(jump.end, Vec3(5, 0.75f, 0));
    EXPECT_EQ(jump.totalTime, 0.75f);
}

TEST_F(MotionTest, StatesTurnAndThenJumpTheirTarget) {
    Transform& toy = SceneObject::Create("Toy").transform;
    auto& turn = Spawn<GOActionRotation>();
    auto& jump = Spawn<GOActionJump>();
    turn.target = jump.target = toy;
    turn.end = {0, 90, 0};
    turn.totalTime = 1;
    turn.sync = true;
    jump.height = {0, 4, 0};
    jump.Init(1);
    auto& states = Spawn<GOStateManager>([&](auto& m) {
        m.StateDatas = {{"turn", {turn}, "jump", 1}, {"jump", {jump}}};
    });
    std::string changes;
    states.OnStateChanged.Subscribe(&states, [&](auto current, auto last) { changes += last + ">" + current + " "; });
    states.SetCurrentState("turn");
    // Selecting the state that is already current raises no second event, as the recorded changes
    // show at the end.
    states.SetCurrentState("turn");
    RunSeconds(0.5f);
    EXPECT_NEAR(toy.LocalEuler().y, 45, 2);
    RunSeconds(1);
    EXPECT_NEAR(toy.LocalEuler().y, 90, 0.01f);
    // At 1.5 seconds the jump is half done and at its peak of 1, where it barely moves. Near
    // landing it falls at about 4 units a second, hence the wider tolerance there.
    EXPECT_NEAR(toy.LocalPosition().y, 1, 0.02f);
    RunSeconds(1);
    EXPECT_NEAR(toy.LocalPosition().y, 0, 0.07f);

    // An unknown name clears the current state to an empty string and raises no change event.
    states.SetCurrentState("nowhere");
    EXPECT_EQ(states.CurrentState(), "");
    EXPECT_EQ(changes, ">turn turn>jump ");
}

// Set-up stops at the second "a" with an exception. The first "a" stays registered, and "b", which
// comes after the duplicate, is not reached.
TEST_F(MotionTest, TwoStatesOfOneNameStopTheSetUp) {
    expectedExceptions = 1;
    auto& states = Spawn<GOStateManager>([](auto& m) { m.StateDatas = {{"a"}, {"a"}, {"b"}}; });
    EXPECT_EQ(Logged("State 'a' is duplicate!"), 1);
    EXPECT_TRUE(states.GetCurrentStateDataByName("a"));
    EXPECT_FALSE(states.GetCurrentStateDataByName("b"));
}

TEST_F(MotionTest, EachShortAnimationPassesItsMarkAndCallsBackOnce) {
    using namespace TransformExtend;
    // The lambdas capture nothing, so they convert to plain function pointers and fit beside the
    // named accessors in one table. Each row gives a time, the value expected then and the resting
    // value. For example, the turn to 270 reads 315 on its way, because from 0 it goes backwards
    // through -45.
    const struct {
        void (*start)(Transform&, Action);
        float (*read)(const Transform&);
        float seconds, then, atTheEnd;
    } cases[] = {{[](Transform& t, Action done) { DoMoveZ(t, 5, -10, 2, 0, true, done); }, GetLocalPosZ, 1.4f, -10, 5},
                 {[](Transform& t, Action done) { DoMoveZ(t, 5, -8, 2, 0, false, done); }, GetLocalPosZ, 1, -7, -8},
                 {[](Transform& t, Action done) { DoRotateZ(t, 270, 2, 0, done); }, GetRotation2D, 0.7f, 315, 270},
                 {[](Transform& t, Action done) { DoRotate(t, 1, 2, done); },
                  [](auto& t) { return GetLocalRotation(t).z; }, 1.25f, -90, 0},
                 {[](Transform& t, Action done) { DoJump(t, 1, 2, 3, done); }, GetLocalPosY, 1, 3, 0},
                 {[](Transform& t, Action done) { DoShakeScreen(t, 1, 50, 0.5f, done); }, GetLocalPosX, 0.4f, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Transform& toy = SceneObject::Create("Toy").transform;
        int done = 0;
        c.start(toy, [&done] { ++done; });
        RunSeconds(c.seconds);
        EXPECT_NEAR(c.read(toy), c.then, 0.5f);
        // No row animates for longer than 2 seconds, so after this wait the callback must have
        // come, and come once.
        RunSeconds(2);
        EXPECT_NEAR(c.read(toy), c.atTheEnd, 0.01f);
        EXPECT_EQ(done, 1);
    }
    DoMoveZ(nullptr);
    EXPECT_EQ(Logged("DoMoveZ:  NULL"), 1);
}

TEST_F(MotionTest, AnAccessorChangesOneAxisAndLeavesTheOthers) {
    using namespace TransformExtend;
    // The parent sits at (10, 10, 10) and the toy at local (1, 2, 3). A world x of 7 is therefore
    // a local x of -3, whereas adding 7 locally gives 8. The adders have no matching getter, so
    // theirs is null and is skipped below.
    const struct {
        void (*set)(Transform&, float);
        float (*get)(const Transform&);
        Vec3 position, scale = Vec3(1);
    } cases[] = {{SetX, GetPosX, {-3, 2, 3}},
                 {SetY, GetPosY, {1, -3, 3}},
                 {SetZ, GetPosZ, {1, 2, -3}},
                 {SetLocalX, GetLocalPosX, {7, 2, 3}},
                 {SetLocalY, GetLocalPosY, {1, 7, 3}},
                 {SetLocalZ, GetLocalPosZ, {1, 2, 7}},
                 {AddLocalX, nullptr, {8, 2, 3}},
                 {AddLocalY, nullptr, {1, 9, 3}},
                 {AddLocalZ, nullptr, {1, 2, 10}},
                 {SetScaleX, GetScaleX, {1, 2, 3}, {7, 1, 1}},
                 {SetScaleY, GetScaleY, {1, 2, 3}, {1, 7, 1}},
                 {SetScaleZ, GetScaleZ, {1, 2, 3}, {1, 1, 7}},
                 {SetRotation2D, GetRotation2D, {1, 2, 3}},
                 {SetLocalRotation2D, GetLocalRotation2D, {1, 2, 3}}};
    SceneObject& parent = SceneObject::Create("Parent");
    SetPosition(parent.transform, 10, 10, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Transform& toy = parent.AddChild("Toy").transform;
        SetLocalPosition(toy, 1, 2, 3);
        c.set(toy, 7);
        EXPECT_EQ(std::pair(toy.LocalPosition(), toy.LocalScale()), std::pair(c.position, c.scale));
        if (c.get) {
            EXPECT_NEAR(c.get(toy), 7, 1e-3f);
        }
    }
}

// The height is a world coordinate, not a distance: from y = 2 the label ends at 3, with x and z
// untouched.
TEST_F(MotionTest, ALabelRisesToAHeightInTheWorld) {
    auto& label = Spawn<WorldText>();
    label.transform.SetPosition({1, 2, 0});
    int done = 0;
    TextMeshExtend::DoMoveY(label, "+5", 3, 0.25f, [&done] { ++done; });
    RunSeconds(0.3f);
    EXPECT_EQ(std::tuple(label.GetText(), label.transform.Position(), done), std::tuple("+5", Vec3(1, 3, 0), 1));
}

TEST_F(MotionTest, OnlyAShownAnimatorTakesAButtonsTrigger) {
    auto& animator = Spawn<Animator>();
    // The hidden pass comes first because both passes share one animator, and a trigger already
    // set could make a later hidden pass read true.
    for (const bool shown : {false, true}) {
        animator.object.SetActive(shown);
        AnimatorExtend::SetTrigger(animator, AnimatorBase::Highlighted);
        EXPECT_EQ(animator.GetBool("Highlighted"), shown);
    }
}

}  // namespace
}  // namespace kb
