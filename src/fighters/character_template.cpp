/*
 * Sets a fighter's starting hit points, damage and cooldown from the saved game or from a level
 * and AI data, and derives the health fraction and star damage from them.
 */
#include "fighters/character_template.h"

#include <stdexcept>

#include "data/core_config.h"
#include "data/data_manager.h"

namespace kb {

CharacterTemplate::CharacterTemplate() {
    try {
        if (!DataManager::CoreConfig() || !DataManager::UserUpdateData()) throw std::runtime_error("No saved game");
        const CoreConfig& config = *DataManager::CoreConfig();
        BaseHp = config.GetCurrentHp();
        BaseDamage = config.GetCurrentDamage();
        AttackCooldown = config.GetAttackCooldown();
    } catch (const std::exception&) {
        // All three are set here, so a throw midway leaves no mix of saved and default numbers.
        BaseHp = 500;
        BaseDamage = 50;
        AttackCooldown = 1;
    }
    CurrentHp = BaseHp;
}

CharacterTemplate::CharacterTemplate(int level, const AIData& aiData) {
    const CoreConfig& config = *DataManager::CoreConfig();
    const float strength = 1 + config.GetCurrentEnemyStatsBonus();
    BaseHp = strength * config.GetHp(level);
    BaseDamage = strength * config.GetDamage(level);
    AttackCooldown = config.enemyAttackCooldownBase * (1 - aiData.cooldownBonus);
    CurrentHp = BaseHp;
    MovementBonus = aiData.movementBonus + 1;
}

// The divisor is at least 1, so a base of zero can't divide by zero.
float CharacterTemplate::HpPercent() const { return Clamp01(CurrentHp / std::max(BaseHp, 1.0f)); }

float CharacterTemplate::GetDamageByStar(float star) const {
    // Part stars don't count: base 50, scale 0.1 and 2.7 stars give 50 * (0.1 * 2 + 1) = 60.
    return BaseDamage * (DataManager::CoreConfig()->damageScalePerStar * std::floor(star) + 1);
}

}  // namespace kb
