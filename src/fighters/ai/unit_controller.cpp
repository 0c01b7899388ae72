/*
 * Moves and turns a figure by the drag pad's input, and passes its animator a damped speed.
 */
#include "fighters/ai/unit_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "match/input_manager.h"

namespace kb {

void UnitController::EveryFrame() {
    const float seconds = Time::Delta();
    const bool moving = InputManager::Speed() > 0.1f;
    if (moving) {
        // At 60 frames a second the factor is 0.25, a quarter of the remaining turn each frame.
        tf->SetForward(Lerp(tf->Forward(), Normalized(InputManager::Director()), seconds * 15));
        tf->SetPosition(tf->Position() + InputManager::Director() * velocity * seconds);
    }
    animator->SetFloat("Speed", moving ? InputManager::Speed() : 0, 0.1f, seconds);
}

}  // namespace kb
