#pragma once

namespace kb {

struct AIData;

// A fighter's stats for one match.
struct CharacterTemplate {
    // The player's, from the saved level.
    CharacterTemplate();
    // A rival's.
    CharacterTemplate(int level, const AIData& aiData);

    float HpPercent() const;
    float GetDamageByStar(float star) const;

    float CurrentHp = 20;
    float BaseHp = 20;
    float BaseDamage = 1;
    float AttackCooldown = 0.5f;
    float MovementBonus = 1;
};

}  // namespace kb
