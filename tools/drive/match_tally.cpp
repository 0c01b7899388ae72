#include "drive/match_tally.h"

#include "drive/stage.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/weapons/weapon.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/home/game_achievement_ui_manager.h"

namespace kb {

MatchTally::MatchTally(Stage& stage) : lastWatched(stage.Now()) {
    stage.BeforeEachFrame.Subscribe(this, [this, &stage] { Watch(stage.Now()); });
}

void MatchTally::Watch(double now) {
    const GameState state = GameStateManager::CurrentState();
    const double elapsed = now - std::exchange(lastWatched, now);
    won |= state == GameState::WaitComplete;
    if (state == GameState::Play) {
        if (seconds == 0) stageNumber = GameAchievementUIManager::CurrentStageIndex();
        seconds += elapsed;
    }
    if (seconds == 0) return;

    for (const CharacterManager::Entry& entry : CharacterManager::instance->OriginCharacters) {
        if (entry.value) Watch(*entry.value, seen[entry.value]);
    }
    if (const auto player = CharacterManager::MainUser()) kills = std::max(kills, player->kill);
}

void MatchTally::Watch(CharacterControl& fighter, Seen& last) {
    constexpr float kBelowTheFloor = -0.5f;
    const Seen now{fighter.HeldWeapon(), fighter.IsDead()};
    if (now.dead && !last.dead) {
        ++deaths;
        falls += fighter.transform.Position().y < kBelowTheFloor;
    }
    if (now.weapon != last.weapon) {
        pickups += static_cast<bool>(now.weapon);
        throws += last.weapon && last.weapon->IsThrown;
    }
    last = now;
}

}  // namespace kb
