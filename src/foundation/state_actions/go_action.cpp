/*
 * Runs timed effects on a transform: the base class keeps the clock and the flags, and the
 * subclasses supply one frame of movement, rotation or jump. Entry resets the clock, updates start
 * the effect once the delay is over, and the run ends or restarts after the delay plus the total
 * time. The subclasses call the base first on entry and exit, so listeners to those events run
 * before the target is snapped into place.
 */
#include "foundation/state_actions/go_action.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"

namespace kb {

void GOAction::OnEnterState() {
    ActionInProcess = true;
    ActionInRun = hasStarted = false;
    elapsedTime = 0;
    onEnterStateEvents.Raise();
}

void GOAction::OnExitState() {
    ActionInProcess = ActionInPreview = false;
    elapsedTime = 0;
    onExitStateEvents.Raise();
}

void GOAction::OnUpdateState() {
    if (!hasStarted && elapsedTime >= delayTime) {
        ActionInRun = hasStarted = true;
        onProcessStateEvents.Raise();
        // A listener may have changed the state just now; OnExitState then cleared this flag, and
        // going on would move the target after its exit.
        if (!ActionInProcess) return;
    }
    if (elapsedTime >= delayTime + totalTime) {
        if (loop) {
            elapsedTime = 0;
        } else {
            ActionInRun = ActionInPreview = false;
        }
    }
    if (ActionInRun) PerformAction();
    elapsedTime += Time::Delta();
}

void GOActionMovement::PerformAction() {
    // One long frame is spread over the next few, so that it does not show as a jerk.
    constexpr float kWeightOfThisFrame = 0.2f;
    // The smoothed step is not zero on a frame of zero length, so without this the target would
    // creep while time stands still.
    if (Time::Delta() == 0) return;
    // With 0.02 so far and a frame of 0.12, the step is 0.02 + 0.2 * 0.10 = 0.04. The first frame
    // counts in full.
    smoothDelta = LerpUnclamped(smoothDelta.value_or(Time::Delta()), Time::Delta(), kWeightOfThisFrame);
    target->Translate(velocity * *smoothDelta);
}

void GOActionMovement::OnEnterState() {
    GOAction::OnEnterState();
    if (sync) target->SetLocalPosition(start);
    smoothDelta.reset();
    velocity = VelocityOver(end - start);
}

void GOActionMovement::OnExitState() {
    GOAction::OnExitState();
    if (sync) target->SetLocalPosition(end);
}

void GOActionRotation::PerformAction() {
    currentEuler += velocity * Time::Delta();
    target->SetLocalEuler(currentEuler);
}

void GOActionRotation::OnEnterState() {
    GOAction::OnEnterState();
    if (sync) target->SetLocalEuler(start);
    velocity = VelocityOver(end - start);
    // Read after the snap to `start`, so the turn goes on from where the target really is.
    currentEuler = target->LocalEuler();
}

void GOActionRotation::OnExitState() {
    GOAction::OnExitState();
    if (sync) target->SetLocalEuler(end);
}

void GOActionJump::Init() {
    // Both ends are zero, so the arc is relative; PerformAction adds `start` to it.
    jumpData = totalTime > 0 ? MovementExtend::CalculateJumpData(Vec3(), Vec3(), height, totalTime) : JumpData3D();
}

void GOActionJump::Init(float t) {
    totalTime = t;
    Init();
}

void GOActionJump::SetData(float jumpTime) {
    // Measured from where the target is now, so call it before the jump has moved the target.
    end = target->LocalPosition() + JumpDataExtend::GetPositionAtTime(jumpData, jumpTime);
    totalTime = jumpTime;
}

void GOActionJump::PerformAction() {
    Vec3 position = start + JumpDataExtend::GetPositionAtTime(jumpData, elapsedTime - delayTime);
    for (int axis = 0; axis < 3; ++axis) {
        // True once the position is level with `end` or past it in gravity's direction. With
        // gravity -10, 0.2 below the end gives +2 and has landed; 0.3 above gives -3 and is still
        // in flight.
        const bool hasLanded = jumpData.gravity[axis] * (position[axis] - end[axis]) >= 0;
        if (hasLanded) position[axis] = end[axis];
    }
    target->SetLocalPosition(position);
}

void GOActionJump::OnEnterState() {
    GOAction::OnEnterState();
    start = target->LocalPosition();
    if (jumpData.gravity == Vec3()) Log::Error("Please init first!");
}

void GOActionJump::OnExitState() {
    GOAction::OnExitState();
    target->SetLocalPosition(end);
}

}  // namespace kb
