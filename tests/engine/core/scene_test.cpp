/*
 * Pins down the rules that components rely on: the order of hooks in a frame, deferred
 * destruction, handles, templates, time scale, routines, events and transforms. Components and
 * routines write what happens to them into one diary, and a test compares its entries, in order,
 * with what it expects. Frames run only when a test asks for them, so whatever is queued, started
 * or destroyed in between waits for the next one.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/frame_time.h"
#include "engine/core/main_thread.h"
#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using ::testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist : public Component {
public:
    explicit Diarist(Diary& diary) : diary(diary) {}
    std::string failIn;

private:
    void Note(const std::string& hook) {
        // Thrown before the entry is written, so a failing hook leaves no trace in the diary.
        if (hook == failIn) throw std::runtime_error("tripped");
        diary.push_back(Name() + " " + hook);
    }
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void BeforeFirstFrame() override { Note("first"); }
    void EveryPhysicsStep() override { Note("step"); }
    void EveryFrame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
    void WhenAppPaused(bool) override { Note("paused"); }

    Diary& diary;
};

// Parameters are copied into the coroutine, so the note outlives the call, but the diary is only
// pointed to and must outlast the routine.
Routine NoteAfter(Wait wait, Diary* diary, std::string note) {
    co_await wait;
    diary->push_back(note);
}

class SceneRules : public SceneTest {
protected:
    // The scene goes first, since its components still write to the diary as they are destroyed,
    // and members of this class would otherwise die before those of its base.
    ~SceneRules() override { scene.reset(); }
    Diarist& Add(std::string name, Transform* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).Add<Diarist>(diary);
    }
    Diary Take() { return std::exchange(diary, {}); }
    Component& Host() { return Spawn<Component>(); }

    Diary diary;
};

TEST_F(SceneRules, HooksRunInTheFramesOrder) {
    Handle<Diarist> a;
    scene->Build([&] {
        a = Add("a");
        Add("b");
        EXPECT_TRUE(diary.empty());
    });
    // Build holds the hooks back until its function returns, then runs them object by object.
    EXPECT_THAT(Take(), ElementsAre("a created", "a enabled", "b created", "b enabled"));

    a->StartRoutine(NoteAfter(EndOfFrame(), &diary, "end"));
    a->StartRoutine(NoteAfter(NextFrame(), &diary, "routine"));
    Tweens::DelayedCall(a.Get(), 0, [&] { diary.push_back("tween"); });
    MainThread::Enqueue([&] { diary.push_back("queue"); });
    scene->RunFrame(0.025f);
    // The kind of wait decides the place in the frame, not the order of the calls: "end" was
    // started first and comes last.
    EXPECT_THAT(Take(), ElementsAre("a first", "b first", "queue", "a step", "b step", "a frame", "b frame", "routine",
                                    "tween", "a after", "b after", "end"));

    a->SetEnabled(false);
    RunFrames();
    a->SetEnabled(true);
    Take();
    scene->RunFrame(0);
    scene->PauseApp(true);
    // The first-frame hook does not run again after re-enabling, and a frame of zero length takes
    // no physics step.
    EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "a after", "b after", "a paused", "b paused"));
}

TEST_F(SceneRules, DestructionIsDeferredRecursiveAndLeavesHandlesEmpty) {
    const Handle<Diarist> parent = Add("p");
    const Handle<Diarist> child = Add("c", &parent->transform);
    const std::map<Handle<Diarist>, int> byHandle{{child, 7}};
    Take();
    parent->object.Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    // The whole family is disabled before any of it is destroyed, parents first, and gets no frame
    // hooks in between.
    EXPECT_THAT(Take(), ElementsAre("p disabled", "c disabled", "p destroyed", "c destroyed"));
    EXPECT_EQ(scene->ObjectCount(), 0u);

    // Newer objects may take the place of the dead one, yet the old handle must not match them. It
    // also keeps its place in the map, so a key stays findable after its object is gone.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Handle<Diarist>(Add("newer")) == child);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::logic_error);
    EXPECT_EQ(byHandle.at(child), 7);
}

TEST_F(SceneRules, ATemplateIsWiredBeforeItsHooksRun) {
    const Template recipe("t", [&](SceneObject& root) {
        root.Add<Diarist>(diary);
        diary.push_back("wired");
    });
    recipe.Specimen();
    recipe.Make();
    // The specimen is wired but gets no hooks; the copy is wired by a run of its own before it is
    // created and enabled.
    EXPECT_THAT(diary, ElementsAre("wired", "wired", "t (copy) created", "t (copy) enabled"));
}

TEST_F(SceneRules, TimeScaleZeroStopsStepsAndScaledWaitsButNotFrames) {
    Diarist& a = Add("a");
    a.StartRoutine(NoteAfter(Seconds(0.5f), &diary, "scaled"));
    a.StartRoutine(NoteAfter(RealSeconds(0.5f), &diary, "real"));
    Time::SetScale(0);
    RunSeconds(1);
    const auto count = [&](const char* note) { return std::count(diary.begin(), diary.end(), note); };
    EXPECT_EQ(count("a frame"), 60);
    EXPECT_EQ(count("real"), 1);
    EXPECT_EQ(count("a step") + count("scaled"), 0);

    Time::SetScale(1);
    RunFrames(29);
    // 29 frames of 1/60 second fall just short of the half second, and the 30th reaches it. The
    // second spent at scale 0 counts for nothing.
    EXPECT_EQ(count("scaled"), 0);
    RunFrames();
    EXPECT_EQ(count("scaled"), 1);
    scene->RunFrame(5);
    // The five-second frame adds only 0.1 to the 0.5 already passed, so a long stall cannot leap
    // ahead.
    EXPECT_NEAR(Time::Now(), 0.6f, 1e-4);
}

TEST_F(SceneRules, AnExceptionEndsOnlyItsOwnHook) {
    Add("a").failIn = "frame";
    Add("b");
    Take();
    scene->RunFrame(0);
    EXPECT_THAT(Take(), ElementsAre("a first", "b first", "b frame", "a after", "b after"));
    EXPECT_EQ(Logged("Exception in a: tripped"), 1);
    expectedExceptions = 1;
}

Routine DoThenNote(Action act, Diary* diary) {
    // Waiting first lets the caller store the routine's handle before the action uses it.
    co_await NextFrame();
    act();
    diary->push_back("acted");
    co_await NextFrame();
    diary->push_back("went on");
}

Routine Around(Action act, Diary* diary) {
    co_await DoThenNote(act, diary);
    diary->push_back("outer");
}

TEST_F(SceneRules, ARoutineMayEndItselfFromInside) {
    RoutineHandle running;
    Handle<Component> host;
    const Action endings[] = {[&] { running.Stop(); }, [&] { host->object.Destroy(); },
                              [&] { host->object.SetActive(false); }, [&] { host->DestroyComponent(); }};
    for (const Action& ending : endings) {
        host = Host();
        running = host->StartRoutine(Around(ending, &diary));
        RunFrames(4);
        // The routine runs on to its next wait after ending itself, hence "acted", but is not
        // resumed; nor is the outer one that awaits it.
        EXPECT_THAT(Take(), ElementsAre("acted"));
        EXPECT_FALSE(running.IsRunning());
    }
}

Routine Join(RoutineHandle other, Diary* diary) {
    co_await other;
    diary->push_back("joined");
}

TEST_F(SceneRules, RoutinesNestJoinAndPassExceptionsOutwards) {
    Host().StartRoutine(Join(Host().StartRoutine(Around([] {}, &diary)), &diary));
    RunFrames(2);
    // Nesting and joining cost no extra frames: all but "acted" come in the second.
    EXPECT_THAT(Take(), ElementsAre("acted", "went on", "outer", "joined"));

    Host().StartRoutine(Around([] { throw std::runtime_error("tripped"); }, &diary));
    RunFrames(3);
    // The exception skips the rest of the inner routine and of the outer one, and is counted once.
    EXPECT_TRUE(diary.empty());
    expectedExceptions = 1;
}

Routine NoteEachEndOfFrame(Diary* diary) {
    for (;;) {
        // Resuming within the same frame would keep this loop running without end.
        co_await EndOfFrame();
        diary->push_back(std::to_string(Time::FrameCount()));
    }
}

TEST_F(SceneRules, TheEndOfTheFrameAfterTheEndOfAFrameIsTheNextOne) {
    Host().StartRoutine(NoteEachEndOfFrame(&diary));
    RunFrames(2);
    EXPECT_THAT(diary, ElementsAre("1", "2"));
}

TEST_F(SceneRules, ARaiseCallsASnapshotOfLivingSubscribersAndMayBeReentered) {
    Event<int> event;
    auto doomed = std::make_unique<Mortal>();
    event.Subscribe(scene.get(), [&](int depth) {
        diary.push_back("first " + std::to_string(depth));
        if (depth > 0) return;
        doomed.reset();
        event.Subscribe(scene.get(), [&](int late) { diary.push_back("late " + std::to_string(late)); });
        event.Raise(1);
        throw std::runtime_error("tripped");
    });
    event.Subscribe(doomed.get(), [&](int) { diary.push_back("doomed"); });
    event.Subscribe(scene.get(), [&](int depth) { diary.push_back("last " + std::to_string(depth)); });
    event.Raise(0);
    // The outer raise works from the list as it stood, so "late" hears only the inner one. The
    // doomed subscriber is skipped in both, as it died before its turn, and the exception does not
    // keep "last 0" from being called.
    EXPECT_THAT(diary, ElementsAre("first 0", "first 1", "last 1", "late 1", "last 0"));
    expectedExceptions = 1;
}

TEST_F(SceneRules, SpaceIsLeftHandedAndReparentingKeepsPlacement) {
    Transform& parent = SceneObject::Create("p").transform;
    Transform& child = SceneObject::Create("c").transform;
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    EXPECT_LT(glm::distance(parent.Forward(), kRight), 1e-5f);

    child.SetPosition({4, 0, 0});
    child.SetEuler({-30, 200, 10});
    child.SetParent(&parent);
    // The parent faces along x at twice the size, so 4 along world x is 2 along its own z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.Euler(), Vec3(330, 200, 10)), 1e-3f);
    parent.SetPosition(kUp);
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 1, 0)), 1e-5f);
}

}  // namespace
}  // namespace kb
