/*
 * Turns the authored combat numbers, the loaded settings and the player's record into hit points,
 * rival levels, chances and rank points. Settings and record are fetched from DataManager at each
 * call and not cached, so a booked result shows in the next answer. Much of the difficulty hangs
 * on GetWinRate(), which reads the weighted wins and the plays that CalculateResult() books. That
 * method alone changes the record; the others only compute.
 */
#include "data/core_config.h"

#include <stdexcept>

#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/core/random.h"

namespace kb {
namespace {

// The fallback's type is not deduced, so a plain 0 or 1 also serves a float field. A zero, a
// negative value, not-a-number or settings that are not loaded give the fallback, so a caller that
// passes one above 0 may divide by the result.
template <class T>
T PositiveSetting(T GameConfig::*field, std::type_identity_t<T> fallback) {
    const auto config = DataManager::GameConfig();
    return config && (*config).*field > 0 ? (*config).*field : fallback;
}

// Unlike PositiveSetting(), this accepts 0, which switches the scaled effect off; a negative
// setting or none gives 1.
float ScaleSetting(float GameConfig::*field) {
    const auto config = DataManager::GameConfig();
    return config && (*config).*field >= 0 ? (*config).*field : 1;
}

constexpr int kFallbackWinCount = 20;
constexpr int kFallbackPlayCount = 50;

}  // namespace

// The argument only picks the overload. The numbers must follow the order of the enumerators,
// because ToText() looks the name up by integer value.
const EnumInfo& Describe(AILevel) {
    static const EnumInfo info{{"AILevel"}, {{0, "None"}, {1, "Low"}, {2, "Mid"}, {3, "High"}, {4, "Boss"}}};
    return info;
}

std::string ToText(AILevel level) { return Describe(level).NameOf(static_cast<int>(level)); }

const EnumInfo& Describe(GameModeType) {
    static const EnumInfo info{{"GameModeType"}, {{0, "TheOne"}, {1, "KillToWin"}, {2, "Team"}}};
    return info;
}

std::string ToText(GameModeType mode) { return Describe(mode).NameOf(static_cast<int>(mode)); }

// Before the load each call makes a fresh record, so changes to it are lost. The settings check in
// CalculateResult() keeps a result from ending there.
std::shared_ptr<UserUpdateData> CoreConfig::updateData() const {
    const auto loaded = DataManager::UserUpdateData();
    return loaded ? loaded : std::make_shared<UserUpdateData>();
}

std::shared_ptr<GameConfig> CoreConfig::gameConfig() const { return DataManager::GameConfig(); }

// Levels below 1 count as 1. With the default fields, level 3 has 10 + 5 * 2 = 20 hit points.
float CoreConfig::GetHp(int level) const { return hpBase + hpPerLevel * static_cast<float>(std::max(level, 1) - 1); }

float CoreConfig::GetDamage(int level) const {
    return damageBase + damagePerLevel * static_cast<float>(std::max(level, 1) - 1);
}

float CoreConfig::GetCurrentHp() const { return GetHp(updateData()->level); }

float CoreConfig::GetCurrentDamage() const { return GetDamage(updateData()->level); }

float CoreConfig::GetAttackCooldown() const { return attackCoolDownBase / PositiveSetting(&GameConfig::autoAttack, 1); }

float CoreConfig::GetWinRate() const {
    const auto config = gameConfig();
    const auto record = updateData();
    // The two start counts are used together or not at all, as one mixed with a fallback would
    // skew the rate. The last test keeps the divisor above 0.
    const bool usable = config && config->startWinCount >= 0 && config->startPlayCount >= 0 &&
                        static_cast<float>(config->startPlayCount) + record->playCount > 0;
    const float wins = static_cast<float>(usable ? config->startWinCount : kFallbackWinCount) + record->winCount;
    const float plays = static_cast<float>(usable ? config->startPlayCount : kFallbackPlayCount) + record->playCount;
    // With the fallback counts, 10 weighted wins in 10 plays give 30 / 60 = 0.5. Streak weights
    // can push the quotient out of range, hence the clamp.
    return std::clamp(wins / plays, 0.3f, 1.0f);
}

float CoreConfig::GetPercentOfTargetOnMain() const {
    return Clamp01(GetWinRate() - 0.2f) * ScaleSetting(&GameConfig::enemyTargetOnMainScale);
}

// With the default base of 0.6, a win rate of 0.5 gives -0.3 - 0.1 = -0.4, and 0.6 still gives
// -0.1.
float CoreConfig::GetCurrentEnemyStatsBonus() const {
    return std::clamp((GetWinRate() - winRateBase) * 3 - 0.1f, -0.5f, 0.0f);
}

int CoreConfig::GetEnemyCount(int stageIndex) const {
    std::int64_t least = 4, most = 8, step = 2, stagesPerStep = 2;
    const auto config = gameConfig();
    if (config && config->totalPlayerMax >= 1 && config->totalPlayerMin >= 1 && config->totalPlayerStage >= 1) {
        least = config->totalPlayerMin;
        most = config->totalPlayerMax;
        step = config->totalPlayerStep;
        stagesPerStep = config->totalPlayerStage;
    }
    // The division drops its remainder, so the number grows once per stagesPerStep stages. With
    // the local defaults, stages 1 and 2 have 4 fighters, 3 and 4 have 6, and later ones 8; less
    // the player, that is 3, 5 and 7 rivals.
    const std::int64_t fighters = least + (stageIndex - 1) / stagesPerStep * step;
    // Remote settings may cross the bounds, which std::clamp does not allow.
    return static_cast<int>(fighters < least ? least : std::min(fighters, most)) - 1;
}

float CoreConfig::GetHpPercentLostOnFall() const {
    // The fallback 0 marks a missing setting, so a setting of 0 also leads to the authored share.
    const float setting = PositiveSetting(&GameConfig::hpPercentLostOnFall, 0);
    return setting > 0 ? Clamp01(setting) : hpPercentLostOnFall;
}

float CoreConfig::WinRateExcess() const { return Clamp01(GetWinRate() - winRateBase); }

// With a start play count of 50, stage 10 reads the curve at 0.2. PositiveSetting() keeps the
// divisor above 0.
float CoreConfig::StageRate(int stage) const {
    const int plays = PositiveSetting(&GameConfig::startPlayCount, kFallbackPlayCount);
    return buffRateCurve.Evaluate(static_cast<float>(stage) / static_cast<float>(plays));
}

float CoreConfig::BuffScale() const { return ScaleSetting(&GameConfig::enemyBuffScale); }

// With the default fields, a win rate of 0.7 and a curve value of 0.4 give 0.1 + 0.4 * 0.5 = 0.3,
// times rateScale. BuffScale() applies to the two chances below but not here.
float CoreConfig::GetCurrentEnemyFindItem(int stage, const AIData& aiData) const {
    return aiData.rateScale * (WinRateExcess() + StageRate(stage) * maxItemRate);
}

float CoreConfig::GetCurrentEnemyRateBuffUp(int stage, const AIData& aiData) const {
    return BuffScale() * aiData.rateScale * (WinRateExcess() + StageRate(stage) * maxBuffRate);
}

float CoreConfig::GetCurrentEnemyRateWeaponEquip(int stage, const AIData& aiData) const {
    return BuffScale() * aiData.rateScale * (0.5f * WinRateExcess() + StageRate(stage) * maxBuffRate);
}

int CoreConfig::GetEnemyLevel(const AIData& aiData, int stageIndex) const {
    const auto config = gameConfig();
    const auto playerLevel = static_cast<float>(updateData()->level);
    const float baseWeight = config ? Clamp01(config->enemyLevelDependence) : 0.1f;
    const float curveWeight = config ? Clamp01(config->enemyStageDependenceMax) : 0.8f;
    // The weight moves the level from the player's towards the stage number: at 0.5, player level
    // 10 and stage 20 give 15, and a luck of 1 makes it 16.
    const float stageWeight = Clamp01(baseWeight + curveWeight * enemyDependenceCurve.Evaluate(playerLevel / 10));
    const auto luck = static_cast<float>(GameRandom().Range(aiData.levelMin, aiData.levelMax + 1));
    // As a step from the player's level, so that rounding cannot cost a level when the stage equals it.
    const float level = LerpUnclamped(playerLevel, static_cast<float>(stageIndex), stageWeight) + luck;
    return static_cast<int>(std::floor(std::max(level, 1.0f)));
}

// An index past either end takes the nearest entry: of three entries, index 7 gives the third. The
// empty list must leave first, as its size minus 1 would wrap round.
AILevel CoreConfig::GetAILevel(int index) const {
    if (AILevels.empty()) return AILevel::None;
    return AILevels[std::min(static_cast<std::size_t>(std::max(index, 0)), AILevels.size() - 1)];
}

// The result points into AIDatas and lasts only until that vector changes.
const AIData* CoreConfig::FindAIData(AILevel level) const {
    const auto found = std::ranges::find(AIDatas, level, &AIData::aiLevel);
    return found == AIDatas.end() ? nullptr : &*found;
}

std::shared_ptr<AIData> CoreConfig::GetAIData(AILevel level) const {
    const AIData* authored = FindAIData(level);
    if (!authored) return nullptr;
    const float scale = PositiveSetting(&GameConfig::enemyAIScale, 1);
    const float winRate = GetWinRate();
    // The clone keeps the authored entry as it is; scaling that one in place would compound with
    // each call.
    auto fitted = authored->Clone();
    fitted->rateScale = scale * authored->rateScale;
    // At a win rate of 0.4 and a scale of 2, an authored bonus of 1 becomes 0.8 / 2 = 0.4.
    fitted->cooldownBonus = std::clamp(2 * winRate, 0.5f, 2.0f) * authored->cooldownBonus / scale;
    fitted->strikeBackRate = scale * (winRate * 0.5f * authored->strikeBackRate);
    fitted->winRateForAppear = 0;
    return fitted;
}

// Reads the authored entry, because the copies from GetAIData() have this field set to 0. A level
// without an entry gives 1, the top of GetWinRate().
float CoreConfig::GetAIAppearRate(AILevel level) const {
    const AIData* authored = FindAIData(level);
    return authored ? authored->winRateForAppear : 1;
}

void CoreConfig::CalculateResult(GameModeType mode, bool win) const {
    const auto config = gameConfig();
    if (!config) throw std::runtime_error("A result cannot be booked before the settings have loaded.");
    const auto record = updateData();
    int& streak = record->winStreak;
    // The streak, the weighted wins and the rank points go as far below 0 as above it.
    constexpr int kStreakLeast = -Counter::Most<int>();
    constexpr float kWinsLeast = -Counter::Most<float>();
    const auto addWins = [&](float amount) { Counter::Add(record->winCount, amount, kWinsLeast); };
    Counter::Add(record->playCount, 1);
    if (win) {
        streak = std::max(streak, 0);
        // The streak is read before this win joins it: with a scale of 0.5, a streak of 2 adds 2,
        // and a first win adds 1.
        addWins(config->winStreakScale * static_cast<float>(streak) + 1);
        Counter::Add(streak, 1, kStreakLeast);
    } else {
        // A loss that ends a winning streak is weighed twice. With a scale of 0.1, a streak of 5
        // costs 0.5, turns into -2, costs 0.2 more and ends at -3.
        if (streak > 0) {
            addWins(-config->loseStreakScale * static_cast<float>(streak));
            streak = -(streak / 2);
        }
        addWins(config->loseStreakScale * static_cast<float>(streak));
        Counter::Add(streak, -1, kStreakLeast);
    }
    Counter::Add(record->rankPointsEarn, GetWinPointByModeAndRank(mode, 1), -Counter::Most<int>());
}

float CoreConfig::GetCurrentRankPoints() const {
    return rankPointsBase + static_cast<float>(updateData()->rankPointsEarn);
}

// Compares the earned points without the base added. With a base of 1000, more than 250, 500 and
// 1000 points give 0.2, 0.3 and 0.4.
float CoreConfig::GetPointScale() const {
    const auto earned = static_cast<float>(updateData()->rankPointsEarn);
    if (earned > rankPointsBase) return 0.4f;
    if (earned > rankPointsBase / 2) return 0.3f;
    return earned > rankPointsBase / 4 ? 0.2f : 0;
}

const std::vector<std::shared_ptr<RankPointBonus>>& CoreConfig::GetWinPointBonus(GameModeType mode) const {
    if (winPointDatas.empty()) throw std::runtime_error("rankPointDatas is empty!");
    const auto table = std::ranges::find(winPointDatas, mode, &WinPointData::rankMode);
    if (table == winPointDatas.end() || table->rankPointBonus.empty()) {
        throw std::runtime_error("Not found '" + ToText(mode) + "' in rankPointDatas or rankPointBonus is empty!");
    }
    return table->rankPointBonus;
}

int CoreConfig::GetWinPointByModeAndRank(GameModeType mode, int rank) const {
    const auto& table = GetWinPointBonus(mode);
    // Finds the two neighbours that the rank falls between and takes the upper one: with ranks 1,
    // 3 and 5, rank 2 takes the entry of 3. Rank 1 has nothing below it and takes the first entry.
    const auto before = std::ranges::adjacent_find(table, [rank](const auto& lower, const auto& upper) {
        return lower && upper && lower->rank < rank && upper->rank >= rank;
    });
    const auto& chosen = before == table.end() ? table.front() : *(before + 1);
    if (!chosen) {
        throw std::runtime_error("Cannot find point of rank '" + std::to_string(rank) + "' for mode '" + ToText(mode) +
                                 "'");
    }
    // The more points a player has, the less a gain brings and the more a loss costs.
    const float factor = chosen->point > 0 ? 2 - GetPointScale() : 2 + GetPointScale();
    // Rounding down works against the player on both sides: at a scale of 0.4, 7 points become
    // 11.2 and then 11, while -7 becomes -16.8 and then -17.
    return static_cast<int>(std::floor(factor * static_cast<float>(chosen->point)));
}

void AIData::ListMembers(Members& members) {
    members.Add("aiLevel", aiLevel);
    members.Add("levelMin", levelMin);
    members.Add("levelMax", levelMax);
    members.Add("cooldownBonus", cooldownBonus);
    members.Add("movementBonus", movementBonus);
    members.Add("rateScale", rateScale);
    members.Add("strikeBackRate", strikeBackRate);
    members.Add("winRateForAppear", winRateForAppear);
}

void RankPointBonus::ListMembers(Members& members) {
    members.Add("rank", rank);
    members.Add("point", point);
}

void WinPointData::ListMembers(Members& members) {
    members.Add("rankMode", rankMode);
    members.Add("rankPointBonus", rankPointBonus);
}

// A field added to the class needs a line here too, or it stays out of the list.
void CoreConfig::ListMembers(Members& members) {
    members.Add("hpBase", hpBase);
    members.Add("damageBase", damageBase);
    members.Add("rankPointsBase", rankPointsBase);
    members.Add("rebornTime", rebornTime);
    members.Add("shieldTime", shieldTime);
    members.Add("attackCoolDownBase", attackCoolDownBase);
    members.Add("enemyAttackCooldownBase", enemyAttackCooldownBase);
    members.Add("winRateBase", winRateBase);
    members.Add("expPerHit", expPerHit);
    members.Add("expPerKill", expPerKill);
    members.Add("damageScalePerStar", damageScalePerStar);
    members.Add("hpRegenPerStar", hpRegenPerStar);
    members.Add("hpPercentLostOnFall", hpPercentLostOnFall);
    members.Add("hpPerLevel", hpPerLevel);
    members.Add("damagePerLevel", damagePerLevel);
    members.Add("winCountReducePerLevel", winCountReducePerLevel);
    members.Add("enemyDependenceCurve", enemyDependenceCurve);
    members.Add("AILevels", AILevels);
    members.Add("AIDatas", AIDatas);
    members.Add("buffRateCurve", buffRateCurve);
    members.Add("maxBuffRate", maxBuffRate);
    members.Add("maxItemRate", maxItemRate);
    members.Add("winPointDatas", winPointDatas);
}

}  // namespace kb
