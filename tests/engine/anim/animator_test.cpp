/*
 * Builds small state graphs and scenes, runs them frame by frame and checks where the arm ends up
 * or what the state callbacks wrote. Most cases fill the shared graph first and then call Play,
 * which makes the figure, hands the graph to an Animator and sets the arm pointer that ArmX reads.
 * The expected numbers rest on 60 frames to a second, so 90 frames are 1.5 seconds. The last case
 * needs no graph and drives constraints directly.
 */
#include "engine/anim/animator.h"

#include "engine/anim/constraints.h"
#include "engine/core/frame_time.h"
#include "support/scene_test.h"

namespace kb {
namespace {

// Writes "+name" on entry, the bare name on update and "-name" on exit. The states share one
// string, so it also records the order between them.
struct Diary : StateBehaviour {
    explicit Diary(std::string* ownText) : text(ownText) {}
    void OnStateEnter(Animator&, const StateInfo& info) override { *text += fmt::format("+{} ", info.name); }
    void OnStateUpdate(Animator&, const StateInfo& info) override { *text += fmt::format("{} ", info.name); }
    void OnStateExit(Animator&, const StateInfo& info) override { *text += fmt::format("-{} ", info.name); }
    std::string* text;
};

class Animators : public SceneTest {
protected:
    static ClipRef Hold(std::string name, float x, float seconds = 1) {
        return Clip(std::move(name), seconds).Key(0, Pose().Move("Arm", {x, 0, 0})).Share();
    }
    // ArmX dereferences the arm pointer, which is null until this has run.
    Animator& Play() {
        SceneObject& root = SceneObject::Create("Figure");
        arm = &root.AddChild("Body").AddChild("Arm").transform;
        return root.Add<Animator>(graph);
    }
    float ArmX() const { return arm->LocalPosition().x; }
    // Clears before running, so the result holds one frame's callbacks and drops whatever was
    // written between frames.
    std::string NextFrame() {
        diary.clear();
        RunFrames();
        return diary;
    }

    std::shared_ptr<StateGraph> graph = std::make_shared<StateGraph>();
    Transform* arm = nullptr;
    std::string diary;
};

TEST_F(Animators, TakeOneTransitionAFrameAnyStateFirstAndLatchTriggers) {
    GraphState& a = graph->AddState("A").With<Diary>(&diary);
    // With Index at 2 and Ready set, both of A's transitions hold. The one to B wins because it
    // was declared first.
    a.To("B").IfEquals("Index", 2).If("Ready");
    a.To("Hit").IfEquals("Index", 2);
    graph->AddState("B").With<Diary>(&diary).To("A");
    graph->AddState("Hit").With<Diary>(&diary).To("A").If("Done");
    graph->AnyStateTo("Hit").OnTrigger("Hit").NotFrom({"B"});
    Animator& animator = Play();
    EXPECT_EQ(NextFrame(), "+A A ");
    animator.SetInteger(Animator::StringToHash("Index"), 2);
    animator.SetBool("Ready", true);
    EXPECT_EQ(NextFrame(), "A -A +B ");
    // B is barred from the any-state transition, so this frame takes B's unconditional way to A.
    // The trigger stays set and fires a frame later, ahead of A's own transition to B, whose
    // conditions still hold.
    animator.SetTrigger("Hit");
    EXPECT_EQ(NextFrame(), "B -B +A ");
    EXPECT_EQ(NextFrame(), "A -A +Hit ");
    EXPECT_EQ(NextFrame(), "Hit ");
    animator.SetTrigger("Hit");
    EXPECT_EQ(NextFrame(), "Hit -Hit +Hit ");
    EXPECT_EQ(animator.GetBehaviours<Diary>().size(), 3u);

    animator.SetEnabled(false);
    EXPECT_EQ(NextFrame(), "");
    animator.SetEnabled(true);
    EXPECT_EQ(NextFrame(), "Hit ");
    // Unlike disabling the component, which resumed in Hit, this starts the graph again from A.
    animator.object.SetActive(false);
    animator.object.SetActive(true);
    EXPECT_EQ(NextFrame(), "+A A ");
}

TEST_F(Animators, TimeRunsPastTheEndAndFollowsTheChosenClock) {
    const Clip slide = Clip("Slide", 2).Move("Arm", {{0, {}}, {2, {4, 0, 0}, Ease::Linear}});
    // The two-second clip is squeezed into one second, so 90 frames give a normalised time of 1.5
    // with the arm held at the last key. The way out opens at 1.6, six frames on.
    graph->AddState("Once", slide.Share()).Lasting(1).To("Loop").After(1.6f).Fade(0);
    graph->AddState("Loop", Clip(slide).Looping().Share());
    Animator& animator = Play();
    RunFrames(90);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.5, 1e-3);
    EXPECT_EQ(ArmX(), 4);
    ASSERT_TRUE(RunUntil([&] { return animator.IsIn("Loop"); }, 0.2f));
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(ArmX(), 0);
    animator.realTime = true;
    // 150 frames are 2.5 seconds. The two-second loop is then 0.5 seconds into its second round,
    // and 4 * 0.5 / 2 = 1.
    RunFrames(150);
    EXPECT_NEAR(ArmX(), 1, 1e-3);
}

TEST_F(Animators, BlendsNestAndOverridesReplaceASlot) {
    const ClipBlend idle("Variant", {{0, Hold("Calm", 0)}, {1, Hold("Bored", 2)}});
    graph->AddState("Stand", ClipBlend("Speed", {{0, idle}, {1, Hold("Run", 10, 0.5f)}}));
    Animator& animator = Play();
    // Values outside the thresholds clamp to the nearest one. At speed 0.5 and variant 1 the inner
    // blend gives 2, and halfway from there to 10 is 6.
    for (const auto& [speed, variant, x] : {std::tuple{-1.f, 0.f, 0.f}, {0, 0.5f, 1}, {0.5f, 1, 6}, {3, 0, 10}}) {
        animator.SetFloat("Speed", speed);
        animator.SetFloat("Variant", variant);
        RunFrames();
        EXPECT_FLOAT_EQ(ArmX(), x);
    }
    EXPECT_FLOAT_EQ(animator.CurrentState().length, 0.5f);
    animator.SetOverrides(std::make_shared<ClipOverrides>(ClipOverrides{"Hero", {{"Run", Hold("Dash", 20)}}}));
    RunFrames();
    EXPECT_EQ(ArmX(), 20);

    // Five steps of 0.02 add up to the damping time of 0.1, so the value covers 1 - 1/e = 0.63 of
    // the way. Plain steps of a fifth would reach 0.67 and fail.
    for (int i = 0; i < 5; ++i) animator.SetFloat("Damped", 1, 0.1f, 0.02f);
    EXPECT_NEAR(animator.GetFloat("Damped"), 0.63, 0.01);
}

TEST_F(Animators, FadesNeverJumpAndWhatIsNotKeyedReturnsToRest) {
    graph->AddState("Left", Hold("Left", -1)).To("Right").OnTrigger("Go").Fade(0.5f);
    // Leaves after 0.3 seconds, while the half-second fade into Right is still running, so the
    // second fade has to start from a mixed pose.
    graph->AddState("Right", Hold("Right", 1)).To("Empty").After(0.3f).Fade(0.5f);
    graph->AddState("Empty");
    Animator& animator = Play();
    RunFrames();
    animator.SetTrigger("Go");
    for (int frame = 0; frame < 60; ++frame) {
        const float before = ArmX();
        RunFrames();
        // An even fade from -1 to 1 over 30 frames moves 0.067 a frame, while a cut would move up
        // to 2.
        ASSERT_NEAR(ArmX(), before, 0.11f) << frame;
    }
    EXPECT_EQ(ArmX(), 0);
    arm->SetLocalPosition({5, 0, 0});
    RunFrames();
    EXPECT_EQ(ArmX(), 5);
}

TEST_F(Animators, ClipsKeyWholeTurnsAndProperties) {
    struct Lamp : Component {
        Color Tint() const { return tint; }
        void SetTint(Color value) { tint = value; }
        Color tint;
        float power = 0;
    };
    // A full turn has to be interpolated as angles, since 0 and 360 degrees are the same rotation.
    // The path "Nobody" matches no object and must not stop the other tracks.
    graph->AddState("Glow", Clip("Glow", 1)
                                .Turn("Body/Arm", {{0, {}}, {1, {0, 360, 0}, Ease::Linear}})
                                .Move("Nobody", {{0, {}}})
                                .Animate("", Property<float>("power", &Lamp::power), {{0, 0}, {1, 16, Ease::InQuad}})
                                .Animate("", Property<Color>("tint", &Lamp::Tint, &Lamp::SetTint),
                                         {{0, kBlack}, {1, kWhite, Ease::Linear}})
                                .Share());
    const Lamp& lamp = Play().object.Add<Lamp>();
    RunFrames(45);
    EXPECT_NEAR(arm->Euler().y, 270, 0.1);
    // Three quarters through, the quadratic ease gives 16 * 0.75 * 0.75 = 9.
    EXPECT_NEAR(lamp.power, 9, 0.01);
    EXPECT_NEAR(lamp.tint.g, 0.75, 0.001);
}

TEST_F(Animators, ConstraintsWeighTheSourcesThatStillExist) {
    Transform &east = SceneObject::Create("East").transform, &north = SceneObject::Create("North").transform;
    east.SetPosition({2, 0, 0});
    east.SetEuler({0, 80, 0});
    north.SetPosition({0, 0, 2});
    auto& look = Spawn<LookAtConstraint>();
    auto& copy = Spawn<RotationConstraint>();
    look.sources = {{east, 1}, {north, 1}};
    copy.sources = {{east, 1}, {north, 1}};
    RunFrames();
    // The sources' midpoint is (1, 0, 1), which lies at 45 degrees. Once north is gone, east alone
    // lies at 90.
    EXPECT_NEAR(look.transform.Euler().y, 45, 0.01);
    EXPECT_NEAR(copy.transform.Euler().y, 40, 0.01);
    north.object.Destroy();
    RunFrames(2);
    EXPECT_NEAR(look.transform.Euler().y, 90, 0.01);
    EXPECT_NEAR(copy.transform.Euler().y, 80, 0.01);
}

}  // namespace
}  // namespace kb
