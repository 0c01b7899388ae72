#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace kb {

class Collider;
class SceneObject;
class Transform;

// The base of everything that lives on a scene object. Make one with SceneObject::Add, and override the hooks you need:
// a hook that is not overridden costs nothing. Within a phase, components run in the order they were added.
class Component : public Mortal {
public:
    Component();

    SceneObject& object;
    Transform& transform;

    // The object's name.
    const std::string& Name() const;
    const char* LogName() const override { return Name().c_str(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }

    // Runs the routine to its first wait. It stops when this component is destroyed or its object goes inactive;
    // disabling the component does not stop it. On an inactive object nothing starts, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Disables now; removes the component at the end of the frame. For the whole object, see SceneObject::Destroy.
    void DestroyComponent();

    // The first time the object is active, whether or not the component is enabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void BeforeFirstFrame() {}
    virtual void EveryPhysicsStep() {}
    virtual void EveryFrame() {}
    virtual void AfterFrame() {}
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerLeft(Collider& /*other*/) {}
    virtual void WhenDisabled() {}
    // Only after WhenCreated. Handles to everything that goes in the same frame still work here.
    virtual void WhenDestroyed() {}
    virtual void WhenAppPaused(bool /*paused*/) {}
    virtual void WhenAppQuits() {}

    // These three also reach inactive objects. The first is sent to the whole subtree that moved.
    virtual void WhenParentChanged() {}
    virtual void WhenChildrenChanged() {}
    virtual void WhenLayerChanged() {}

protected:
    Component(SceneObject& owner, Transform& ownTransform) : object(owner), transform(ownTransform) {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;
    friend class TickList;

    void Wake();
    void UpdateRunning();
    void Call(void (Component::*hook)());

    std::vector<RoutineHandle> routines;
    std::uint8_t overriddenTicks = 0;
    std::uint8_t listedTicks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
};

}  // namespace kb
