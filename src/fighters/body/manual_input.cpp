/*
 * Subscribes to the input manager's touch events and turns them into fields on the fighter.
 * Touching down sets OnControl, which lets OnUpdate copy speed and direction each frame during
 * play; lifting clears it.
 */
#include "fighters/body/manual_input.h"

#include <stdexcept>

#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "match/game_state_manager.h"
#include "match/input_manager.h"

namespace kb {

void ManualInput::BeforeFirstFrame() {
    TakeSlot(SubComponentType::MANUAL_INPUT);
    InputManager::OnTapHandle.Subscribe(this, &ManualInput::OnTap);
    InputManager::OnTouchDown.Subscribe(this, &ManualInput::OnTouchDown);
    InputManager::OnTouchUp.Subscribe(this, &ManualInput::OnTouchUp);
}

void ManualInput::OnTap() {
    CharacterControl& fighter = control();
    // A fighter that is reeling or on the ground ignores the tap; it is not queued.
    if (fighter.isKnockBack || fighter.isKnockDown) return;
    fighter.ResetAllAttack(0);
    // Set after the reset, which therefore can't wipe out the new request.
    fighter.Attack = true;
}

void ManualInput::OnTouchDown() {
    CharacterControl& fighter = control();
    if (!fighter.Playable) return;
    fighter.aiProgress->ChangeTarget(nullptr);
    fighter.OnControl = true;
}

void ManualInput::OnTouchUp() {
    CharacterControl& fighter = control();
    if (!fighter.Playable) return;
    fighter.OnControl = false;
    // OnUpdate stops writing once OnControl is false, so the last speed would otherwise persist.
    fighter.Speed = 0;
}

void ManualInput::OnUpdate() {
    CharacterControl& fighter = control();
    if (GameStateManager::CurrentState() != GameState::Play || !fighter.OnControl) return;
    // An input speed of 0.1 stops the fighter but leaves Director, so it keeps its heading.
    const bool steering = InputManager::Speed() > 0.15f;
    fighter.Speed = steering ? InputManager::Speed() : 0;
    if (steering) fighter.Director = Normalized(InputManager::Director());
}

void ManualInput::OnFixedUpdate() { throw std::logic_error("ManualInput::OnFixedUpdate is not implemented"); }
void ManualInput::OnLateUpdate() { throw std::logic_error("ManualInput::OnLateUpdate is not implemented"); }

}  // namespace kb
