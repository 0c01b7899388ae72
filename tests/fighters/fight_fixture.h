#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/damage_detector.h"
#include "fighters/weapons/weapon.h"
#include "match/game_state_manager.h"
#include "match/rivals/fake_user_data.h"
#include "support/scene_test.h"

namespace kb {

// Real fighters in play on a bare floor 16 wide, with a hole all round it. No rule set ends the match.
class FightTest : public SceneTest {
protected:
    FightTest();
    // Needed again after a restart.
    void OpenArena();

    // Each has 100 hit points and deals 10. The player and a dummy do nothing unless told to; a rival hunts.
    CharacterControl& Player(Vec3 position = {}, Vec3 facing = kForward);
    CharacterControl& Dummy(Vec3 position = kForward, Vec3 facing = -kForward);
    CharacterControl& Rival(Vec3 position, std::shared_ptr<FakeUserData> record = nullptr);
    Weapon& Lay(const std::string& weaponId, Vec3 position);
    // Lets the fighter pick one up from under its feet.
    Weapon& Arm(CharacterControl& fighter, const std::string& weaponId);

    static std::string StateOf(const CharacterControl& fighter);
    bool RunUntilIn(const CharacterControl& fighter, const std::string& state, float seconds = 6);
    // The states that the fighter passes through, after the present one, until it is next in `last`.
    std::vector<std::string> StatesUntil(const CharacterControl& fighter, const std::string& last,
                                         const Action& eachFrame = {});
    // One attack, from its request until the fighter stands again.
    void Strike(CharacterControl& fighter);
    static void Kill(CharacterControl& fighter) { fighter.damageDetector->DamageByEnviroiment({}, 2, 0); }

private:
    CharacterControl& Enter(bool playable, Vec3 position, Vec3 facing, std::shared_ptr<FakeUserData> record);

    int entered = 0;
};

}  // namespace kb
