#pragma once

#include <optional>

#include "engine/core/scene_object.h"
#include "foundation/movement_extend.h"

namespace kb {

using GOActionEnterStateEvent = Event<>;
using GOActionExitStateEvent = Event<>;
using GOActionProcessStateEvent = Event<>;

// Something timed that a state of a GOStateManager does to a transform.
class GOAction : public Component {
public:
    Handle<Transform> target;
    float totalTime = 0;
    float delayTime = 0;
    bool loop = false;
    GOActionEnterStateEvent onEnterStateEvents;
    GOActionExitStateEvent onExitStateEvents;
    GOActionProcessStateEvent onProcessStateEvents;  // When the delay has passed.
    bool ActionInProcess = false;                    // Its state is the current one.
    bool ActionInRun = false;
    bool ActionInPreview = false;

    // One frame of the effect.
    virtual void PerformAction() = 0;
    virtual void OnEnterState();
    virtual void OnExitState();
    virtual void OnUpdateState();

protected:
    // Zero for an action that takes no time.
    Vec3 VelocityOver(Vec3 change) const { return totalTime > 0 ? change / totalTime : Vec3(); }

    float elapsedTime = 0;

private:
    bool hasStarted = false;
};

// Moves along the target's own axes. With `sync`, the target is put at `start` on entry and at `end` on exit.
class GOActionMovement : public GOAction {
public:
    Vec3 start, end;
    bool sync = false;

    void PerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;

private:
    Vec3 velocity;
    std::optional<float> smoothDelta;
};

// The same for the local Euler angles.
class GOActionRotation : public GOAction {
public:
    Vec3 start, end;
    bool sync = false;

    void PerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;

private:
    Vec3 velocity, currentEuler;
};

// Jumps from wherever the target is. It needs an Init before its state is entered.
class GOActionJump : public GOAction {
public:
    Vec3 start, end, height;

    void Init();
    void Init(float t);
    void Init(JumpData3D jd) { jumpData = jd; }
    // Ends the jump where its arc is after `jumpTime`.
    void SetData(float jumpTime);

    void PerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;

private:
    JumpData3D jumpData;
};

// Only raises its events.
class GOActionNothing : public GOAction {
public:
    void PerformAction() override {}
};

// Marks an object that the kit animates.
class GOAnimator : public Component {};

}  // namespace kb
