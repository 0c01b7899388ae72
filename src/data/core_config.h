#pragma once

#include "engine/tween/curve.h"
#include "foundation/records/record.h"

namespace kb {

struct GameConfig;
class UserUpdateData;

enum class AILevel { None, Low, Mid, High, Boss };
enum class GameModeType { TheOne, KillToWin, Team };

const EnumInfo& Describe(AILevel);
const EnumInfo& Describe(GameModeType);
std::string ToText(AILevel level);
std::string ToText(GameModeType mode);

// The tuning of one strength of rival.
struct AIData {
    AILevel aiLevel = AILevel::None;
    int levelMin = 0;  // The bounds of the random part of a rival's level.
    int levelMax = 0;
    float cooldownBonus = 0;
    float movementBonus = 0;
    float rateScale = 0;       // Scales the chances of finding items, powering up and starting armed.
    float strikeBackRate = 0;  // The chance of turning on the player when hit.
    float winRateForAppear = 0;

    std::shared_ptr<AIData> Clone() const { return std::make_shared<AIData>(*this); }
    void ListMembers(Members& members);
};

struct RankPointBonus {
    int rank = 0;
    int point = 0;

    void ListMembers(Members& members);
};

struct WinPointData {
    GameModeType rankMode = GameModeType::TheOne;
    std::vector<std::shared_ptr<RankPointBonus>> rankPointBonus;  // By ascending rank.

    void ListMembers(Members& members);
};

struct EnemyStatData {
    int levelMin = 0;
    int levelMax = 0;
    float findRate = 0;
    float statBonus = 0;
};

// Combat and difficulty: the numbers, and the formulas that fit them to the player's record. Stages count from 1.
class CoreConfig {
public:
    float hpBase = 10;
    float damageBase = 1;
    float rankPointsBase = 1000;
    float rebornTime = 5;
    float shieldTime = 10;
    float attackCoolDownBase = 0.5f;
    float enemyAttackCooldownBase = 1;
    float winRateBase = 0.6f;
    float expPerHit = 0.1f;
    float expPerKill = 1;
    float damageScalePerStar = 0.5f;
    float hpRegenPerStar = 0;
    float hpPercentLostOnFall = 0.35f;
    float hpPerLevel = 5;
    float damagePerLevel = 0.5f;
    float winCountReducePerLevel = 5;
    Curve enemyDependenceCurve;  // Over the player's level / 10.
    std::vector<AILevel> AILevels;
    std::vector<AIData> AIDatas;
    Curve buffRateCurve;  // Over the stage / the start play count.
    float maxBuffRate = 0.25f;
    float maxItemRate = 0.5f;
    std::vector<WinPointData> winPointDatas;

    // A new player's record until the save has loaded.
    std::shared_ptr<UserUpdateData> updateData() const;
    // None until the save has loaded.
    std::shared_ptr<GameConfig> gameConfig() const;

    float GetHp(int level) const;
    float GetDamage(int level) const;
    float GetCurrentHp() const;
    float GetCurrentDamage() const;
    float GetAttackCooldown() const;
    float GetCurrentEnemyAttackCooldown() const { return enemyAttackCooldownBase; }
    // -0.5 to 0: a rival's hit points and damage are multiplied by 1 + this.
    float GetCurrentEnemyStatsBonus() const;
    // 0.3 to 1.
    float GetWinRate() const;
    float GetPercentOfTargetOnMain() const;
    int GetEnemyCount(int stageIndex) const;
    float GetHpPercentLostOnFall() const;
    float GetExpScale() const { return 1; }

    float GetCurrentRankPoints() const;
    float GetPointScale() const;
    // These three throw when the mode has no table.
    const std::vector<std::shared_ptr<RankPointBonus>>& GetWinPointBonus(GameModeType mode) const;
    int GetWinPointByModeAndRank(GameModeType mode, int rank) const;
    void CalculateResult(GameModeType mode, bool win) const;

    float GetCurrentEnemyFindItem(int stage, const AIData& aiData) const;
    float GetCurrentEnemyRateBuffUp(int stage, const AIData& aiData) const;
    float GetCurrentEnemyRateWeaponEquip(int stage, const AIData& aiData) const;
    int GetEnemyLevel(const AIData& aiData, int stageIndex) const;
    AILevel GetAILevel(int index) const;
    // A copy fitted to the player's win rate; none when the level is not authored.
    std::shared_ptr<AIData> GetAIData(AILevel level) const;
    float GetAIAppearRate(AILevel level) const;

    void ListMembers(Members& members);

private:
    const AIData* FindAIData(AILevel level) const;
    float WinRateExcess() const;
    float StageRate(int stage) const;
    float BuffScale() const;
};

}  // namespace kb
