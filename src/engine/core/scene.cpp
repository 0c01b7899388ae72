/*
 * Runs one scene from construction to teardown: it advances the clock, calls component hooks and
 * engine services in a fixed order, and frees condemned objects last. Enlist queues a component
 * for BeforeFirstFrame and for the tick list of each per-frame hook it overrides. Destruction has
 * two stages: Condemn only records a handle, and Bury, at the end of RunFrame, runs the last hooks
 * and then frees. Hooks may add components or condemn objects while these lists are being walked,
 * so the loops are built to allow growth.
 */
#include "engine/core/scene.h"

#include <stdexcept>

#include "engine/core/asset_cache.h"
#include "engine/core/date_time.h"
#include "engine/core/frame_time.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_scene.h"
#include "engine/core/routine_scheduler.h"

namespace kb {

// The components that override one per-frame hook, in order of creation.
class TickList {
public:
    TickList(std::uint8_t bit, void (Component::*hook)()) : bit(bit), hook(hook) {}

    void Add(Component& component) {
        if (!(component.overriddenTicks & bit) || (component.listedTicks & bit)) return;
        component.listedTicks |= bit;
        joining.emplace_back(component);
    }

    // Hooks may call Add during this loop, but newcomers land in `joining` and wait for the next
    // Run, so `members` never reallocates here. Survivors are packed towards the front, as `kept`
    // cannot pass the read position. A stopped component leaves and loses its bit, so that Add
    // accepts it again; one not yet started stays listed without being called.
    void Run() {
        Admit();
        std::size_t kept = 0;
        for (const Handle<Component> member : members) {
            Component* component = member.Get();
            if (!component) continue;
            if (!component->running) {
                component->listedTicks &= ~bit;
                continue;
            }
            members[kept++] = member;
            if (component->started) component->Call(hook);
        }
        members.resize(kept);
    }

private:
    void Admit() {
        if (joining.empty()) return;
        std::sort(joining.begin(), joining.end());
        const auto middle = members.insert(members.end(), joining.begin(), joining.end());
        std::inplace_merge(members.begin(), middle, members.end());
        joining.clear();
    }

    std::uint8_t bit;
    void (Component::*hook)();
    std::vector<Handle<Component>> members, joining;
};

struct Scene::Schedule {
    struct Sentence {
        Handle<SceneObject> object;
        double time;
    };

    TickList everyPhysicsStep{1, &Component::EveryPhysicsStep};
    TickList everyFrame{2, &Component::EveryFrame};
    TickList afterFrame{4, &Component::AfterFrame};
    std::vector<Handle<Component>> awaitingFirstFrame;
    // Each Action sits behind a pointer, so a running one stays put if it adds work to its own
    // phase and the vector grows.
    std::array<std::vector<std::unique_ptr<Action>>, static_cast<std::size_t>(Phase::Count)> work;
    RoutineScheduler routines;
    std::vector<Sentence> timedObjects;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

namespace {

Scene* current = nullptr;

std::vector<Action>& SceneEndResets() {
    static std::vector<Action> resets;
    return resets;
}

void CollectSubtree(Transform& root, std::vector<SceneObject*>& found) {
    found.push_back(&root.object);
    for (Transform* child : root.Children()) CollectSubtree(*child, found);
}

}  // namespace

Time::Clock Time::clock;

void CallAtEachSceneEnd(Action reset) { SceneEndResets().push_back(std::move(reset)); }

Scene::Scene() : schedule(std::make_unique<Schedule>()) {
    if (current) throw std::logic_error("There is already a scene");
    current = this;
    Time::clock = {};
    Errors::ResetCount();
}

Scene::~Scene() {
    // Last hooks may create new roots, so this repeats until none are left; `roots` is copied
    // because Destroy runs hooks that can change it.
    while (!roots.empty()) {
        for (Transform* root : std::vector(roots)) root->object.Destroy();
        Bury();
    }
    // Newest first, so a service that asked for another in its constructor goes before the one it
    // asked for. `current` stays set until the end, so destructors and resets can still call
    // Current.
    while (!ownedServices.empty()) {
        const auto last = std::move(ownedServices.back());
        ownedServices.pop_back();
    }
    schedule.reset();
    MainThread::Discard();
    for (const Action& reset : SceneEndResets()) reset();
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current) throw std::logic_error("There is no scene");
    return *current;
}

bool Scene::Exists() { return current != nullptr; }

// While `building` is set, Create makes new roots inactive and their children inherit that. Once
// it is cleared, the activity of every root is worked out before the first hook runs.
void Scene::Build(const Action& build) {
    building = true;
    build();
    building = false;
    std::vector<SceneObject*> changed;
    for (Transform* root : roots) root->object.CollectActivityChanges(changed);
    SceneObject::NotifyActivity(changed);
}

void Scene::RunFrame(float realSeconds) {
    Time::Clock& clock = Time::clock;
    ++clock.frame;
    // With a limit of 0.1 s, a 0.5 s stall gives 0.05 s of game time at a scale of 0.5; the wall
    // clock below still gets the full 0.5 s.
    clock.realDelta = std::clamp(realSeconds, 0.0f, Time::kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    WallClock::Advance(TimeSpan::FromSeconds(realSeconds));

    RunPhase(Phase::Input);
    MainThread::Drain();
    RunPhysicsSteps();
    RunPhase(Phase::Interpolation);
    RunFirstFrameHooks();
    schedule->everyFrame.Run();
    // A component enlisted by an EveryFrame hook gets BeforeFirstFrame here, ahead of the
    // routines. Its own EveryFrame waits for the next frame, but its AfterFrame can already run in
    // this one.
    RunFirstFrameHooks();
    Routines().ResumeDue(RoutineScheduler::Moment::Frame);
    for (const Phase phase : {Phase::Tweens, Phase::Navigation, Phase::Animators}) RunPhase(phase);
    RunFirstFrameHooks();
    schedule->afterFrame.Run();
    for (const Phase phase : {Phase::Constraints, Phase::Particles, Phase::Layout, Phase::Sound, Phase::Draw}) {
        RunPhase(phase);
    }
    Routines().ResumeDue(RoutineScheduler::Moment::EndOfFrame);
    Bury();
    AssetCache::FreeIfAsked();
}

void Scene::RunPhysicsSteps() {
    Time::Clock& clock = Time::clock;
    // The remainder carries over: 0.05 s of game time with nothing left from before gives two
    // steps of 0.02 s and keeps about 0.01 s for the next frame.
    clock.unstepped += clock.delta;
    while (clock.unstepped >= Time::kPhysicsStep) {
        clock.unstepped -= Time::kPhysicsStep;
        RunFirstFrameHooks();
        clock.inPhysicsStep = true;
        schedule->everyPhysicsStep.Run();
        RunPhase(Phase::PhysicsStep);
        Routines().ResumeDue(RoutineScheduler::Moment::PhysicsStep);
        clock.inPhysicsStep = false;
    }
}

void Scene::RunPhase(Phase phase) {
    RunFirstFrameHooks();
    const auto& work = schedule->work[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < work.size(); ++i) Errors::Guard("an engine service", *work[i]);
}

void Scene::RunFirstFrameHooks() {
    auto& waiting = schedule->awaitingFirstFrame;
    // Hooks can enlist more components, which this same loop reaches. Setting `started` before the
    // call keeps a component listed twice from getting the hook twice; one that is not running is
    // dropped until Enlist adds it again.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (!component || !component->running || component->started) continue;
        component->started = true;
        component->Call(&Component::BeforeFirstFrame);
    }
    waiting.clear();
}

void Scene::PauseApp(bool paused) {
    TellAll([paused](Component& component) { component.WhenAppPaused(paused); });
}

void Scene::QuitApp() {
    TellAll([](Component& component) { component.WhenAppQuits(); });
}

void Scene::TellAll(const std::function<void(Component&)>& hook) {
    for (Component* component : FindAll<Component>()) {
        // The list was gathered beforehand, so an earlier hook may have stopped this component
        // since.
        if (component->running) Errors::Guard(component->Name(), [&] { hook(*component); });
    }
}

void Scene::Every(Phase phase, Action work) {
    schedule->work[static_cast<std::size_t>(phase)].push_back(std::make_unique<Action>(std::move(work)));
}

SceneObject* Scene::FindObject(std::string_view name) const {
    for (Transform* node : FindAll<Transform>()) {
        // A doomed object keeps its own active flag, so FindAll still returns it; the hierarchy
        // check is what leaves it out.
        if (node->Name() == name && node->object.IsActiveInHierarchy()) return &node->object;
    }
    return nullptr;
}

std::size_t Scene::NextServiceIndex() {
    static std::size_t count = 0;
    return count++;
}

void Scene::AddService(std::size_t index, std::shared_ptr<void> service) {
    if (index >= services.size()) services.resize(index + 1);
    services[index] = service.get();
    ownedServices.push_back(std::move(service));
}

RoutineScheduler& Scene::Routines() { return schedule->routines; }

void Scene::Enlist(Component& component) {
    if (!component.started) schedule->awaitingFirstFrame.emplace_back(component);
    schedule->everyPhysicsStep.Add(component);
    schedule->everyFrame.Add(component);
    schedule->afterFrame.Add(component);
}

void Scene::Condemn(SceneObject& object, float afterGameSeconds) {
    if (afterGameSeconds > 0) {
        schedule->timedObjects.push_back({object, Time::PreciseNow() + afterGameSeconds});
    } else {
        schedule->doomedObjects.emplace_back(object);
    }
}

void Scene::Condemn(Component& component) { schedule->doomedComponents.emplace_back(component); }

// Every last hook runs before anything is freed, and those hooks may condemn more.
void Scene::Bury() {
    auto& timed = schedule->timedObjects;
    for (std::size_t i = 0; i < timed.size(); ++i) {
        // Destroy queues the object in doomedObjects, so it is buried in this same call. A delay
        // of 2 s set at 10 s expires at the first Bury at or after 12 s.
        if (timed[i].object && timed[i].time <= Time::PreciseNow()) timed[i].object->Destroy();
    }
    std::erase_if(timed, [](const Schedule::Sentence& sentence) { return !sentence.object; });

    const auto sayFarewell = [](Component& component) {
        // Clearing `created` gives WhenDestroyed at most once, even if both the component and its
        // object were condemned.
        if (std::exchange(component.created, false)) component.Call(&Component::WhenDestroyed);
    };
    auto& doomedObjects = schedule->doomedObjects;
    auto& doomedComponents = schedule->doomedComponents;
    for (std::size_t o = 0, c = 0; o < doomedObjects.size() || c < doomedComponents.size();) {
        if (c < doomedComponents.size()) {
            if (Component* component = doomedComponents[c++].Get()) sayFarewell(*component);
        } else if (SceneObject* root = doomedObjects[o++].Get()) {
            std::vector<SceneObject*> subtree;
            CollectSubtree(root->transform, subtree);
            for (SceneObject* object : subtree) object->ForEachComponent(sayFarewell);
        }
    }

    // Both queues are emptied before freeing, so whatever a destructor condemns waits for the next
    // Bury.
    for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) Free(*component);
    }
    for (const Handle<SceneObject>& object : std::exchange(doomedObjects, {})) {
        if (!object) continue;
        Transform* parent = object->transform.parent;
        Free(*object);
        if (parent && !parent->object.doomed) {
            parent->object.ForEachComponent([](Component& component) { component.WhenChildrenChanged(); });
        }
    }
}

void Scene::Free(Component& component) {
    auto& siblings = component.object.components;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
    if (place == siblings.end()) return;
    // Taken out of the list first and destroyed at the end of the scope, so the destructor does
    // not meet a half-removed entry.
    const auto last = std::move(*place);
    siblings.erase(place);
}

void Scene::Free(SceneObject& object) {
    while (!object.transform.children.empty()) Free(object.transform.children.back()->object);
    std::erase(object.transform.Siblings(), &object.transform);
    // Read only now, because freeing the children may have moved this object to another slot. The
    // last object fills the gap: with five objects, freeing slot 1 moves slot 4 there and updates
    // its sceneIndex.
    const std::size_t index = object.sceneIndex;
    std::swap(objects[index], objects.back());
    objects[index]->sceneIndex = index;
    const auto last = std::move(objects.back());
    objects.pop_back();
}

}  // namespace kb
