#pragma once

#include <memory>
#include <vector>

#include "fighters/attack_part.h"

namespace kb {

class Attack;
class CharacterControl;

// The pooled record of one started attack. It deals hits between being armed and being finished.
class AttackInfo : public Component {
public:
    Handle<CharacterControl> Attacker;
    std::shared_ptr<Attack> AttackAbility;
    std::vector<AttackPartType> AttackParts;
    int MaxHits = 0;
    int CurrentHits = 0;
    int CurrentHitObjects = 0;
    bool isRegisterd = false;
    bool isFinished = false;
    std::vector<Handle<SceneObject>> RegisteredTargets;
    float Damage = 0;
    bool isSpecial = false;

    void ResetInfo(std::shared_ptr<Attack> attack, CharacterControl* attacker);
    void Register(std::shared_ptr<Attack> attack);
    void CopyInfo(std::shared_ptr<Attack> attack, CharacterControl* attacker);
    bool AttackIsValid(const CharacterControl& control) const;
    // Closes the record and returns it to its pool.
    void Finish();

    void WhenDisabled() override { isFinished = true; }

private:
    void TakeLimitsOf(std::shared_ptr<Attack> attack);
};

}  // namespace kb
