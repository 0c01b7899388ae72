/*
 * Moves a component through its life by a few flags. Wake, SetEnabled and DestroyComponent change
 * them, then UpdateRunning works out whether the component runs and calls WhenEnabled or
 * WhenDisabled only if that changed. These hooks go through Call, which reports an exception
 * instead of passing it on.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace kb {

Component::Component() : Component(*SceneObject::underConstruction, SceneObject::underConstruction->transform) {}

const std::string& Component::Name() const { return object.name; }

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object.IsActiveInHierarchy() || doomed) {
        Log::Warning(fmt::format("A routine cannot start on the inactive object {}", Name()));
        return {};
    }
    return Scene::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::DestroyComponent() {
    if (doomed) return;
    // Set first, so that UpdateRunning comes out false and a second call from within WhenDisabled
    // returns at once.
    doomed = true;
    UpdateRunning();
    StopAllRoutines();
    Scene::Current().Condemn(*this);
}

void Component::Wake() {
    if (!created && !doomed && object.IsActiveInHierarchy()) {
        // Set before the hook, so that a Wake from inside WhenCreated cannot call it twice.
        created = true;
        Call(&Component::WhenCreated);
    }
    UpdateRunning();
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && !doomed && object.IsActiveInHierarchy();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) Scene::Current().Enlist(*this);
    Call(running ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        Errors::ReportCurrent(Name());
    }
}

}  // namespace kb
