/*
 * Switches a fighter's walk controller on and off with the match state, and points the fighter
 * straight at whatever its AIProgress has picked. A change to Play and a start in mid-match lead
 * to the same restart, which waits as a routine for the end of the frame. The steering methods
 * only write TargetDir, Director and Speed, and leave the moving itself to the fighter's states.
 */
#include "fighters/ai/ai_controller.h"

#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "match/game_state_manager.h"

namespace kb {

void AIController::WhenCreated() { control = object.GetInParent<CharacterControl>(); }

void AIController::WhenEnabled() { GameStateManager::OnStateChanged.Subscribe(this, &AIController::OnStateChanged); }

void AIController::WhenDisabled() { GameStateManager::OnStateChanged.Unsubscribe(this); }

// A fighter that joins while the others are fighting has missed the change of state that started them.
void AIController::BeforeFirstFrame() {
    switch (GameStateManager::CurrentState()) {
        case GameState::Play:
        case GameState::WaitRespawn:
        case GameState::Respawn:
        case GameState::WaitGameOver:
        case GameState::GameOver:
            StartFighting();
            break;
        default:
            break;
    }
}

void AIController::OnStateChanged(GameState current, GameState) {
    if (current == GameState::Idle || current == GameState::Init) {
        // A restart still waiting for the end of the frame would otherwise switch the controller
        // back on after this.
        AIRoutine.Stop();
        walkController->SetActive(false);
    } else if (current == GameState::Play) {
        StartFighting();
    }
}

void AIController::StartFighting() {
    InitializeAI();
    autoFindTarget = !control->Playable;
}

void AIController::InitializeAI() {
    AIRoutine.Stop();
    AIRoutine = StartRoutine(RestartWalkController());
}

Routine AIController::RestartWalkController() {
    co_await EndOfFrame();
    // Off comes first, so that a controller that is already running starts over too.
    walkController->SetActive(false);
    walkController->SetActive(true);
}

void AIController::WalkStraightTo(Vec3 position) {
    TargetDir = control->GroundOffsetTo(position);
    control->Director = Normalized(TargetDir);
    // Speed stays at 1 once the goal is gone, because the methods below then return without
    // touching it.
    control->Speed = 1;
}

void AIController::WalkStraightToTarget() {
    const Handle<SceneObject> target = control->aiProgress->target;
    // A Playable fighter has autoFindTarget off and is not steered here, while the walks to a
    // weapon or an item do not look at that flag.
    if (autoFindTarget && target) WalkStraightTo(target->transform.Position());
}

void AIController::WalkStraightToWeapon() {
    const Handle<Weapon> weapon = control->aiProgress->weaponTarget;
    if (weapon && weapon->IsFree()) WalkStraightTo(weapon->transform.Position());
}

void AIController::WalkStraightToItem() {
    if (const auto item = control->aiProgress->itemTarget) WalkStraightTo(item->transform.Position());
}

}  // namespace kb
