/*
 * Empties the shared list of attack records at the start of a match and ends a fighter's open
 * attacks on demand.
 */
#include "fighters/combat/attack_manager.h"

#include "fighters/character_control.h"
#include "match/game_state_manager.h"

namespace kb {

void AttackManager::WhenCreated() {
    Instance = this;
    GameStateManager::OnStateChanged.Subscribe(this, [this](GameState current, GameState) {
        if (current == GameState::Init) currentAttacks.clear();
    });
}

void AttackManager::ForceDeregister(const CharacterControl& control) {
    for (const auto& info : CurrentAttacks()) {
        // The record stays listed, because DamageDetector::CheckAttack may be walking the list
        // when a hit leads here.
        if (info && !info->isFinished && info->Attacker.Get() == &control) info->Finish();
    }
}

}  // namespace kb
