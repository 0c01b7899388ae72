#include "match/progress/game_achievement_data.h"

#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "foundation/records/record.h"

namespace kb {
namespace {

// Far beyond any play, and small enough to be counted exactly as a float and as an int, whatever the file says.
constexpr int kLargestCount = 1'000'000;

float StoredCount(const std::string& key, float fallback = 0) {
    return std::clamp<float>(Preferences::GetFloat(key, fallback), 0, kLargestCount);
}

}  // namespace

float GameAchievementData::currentValue() const { return StoredCount(key + KEY_CURRENT, defautValue); }
void GameAchievementData::SetCurrentValue(float value) { Preferences::SetFloat(key + KEY_CURRENT, value); }
float GameAchievementData::startValue() const { return StoredCount(key + KEY_START); }
void GameAchievementData::SetStartValue(float value) { Preferences::SetFloat(key + KEY_START, value); }
float GameAchievementData::currentComplete() const { return StoredCount(key + KEY_COMPLETE); }
void GameAchievementData::SetCurrentComplete(float value) { Preferences::SetFloat(key + KEY_COMPLETE, value); }
float GameAchievementData::lastStep() const { return std::min(StoredCount(key + KEY_LASTSTEP, step), maxStep); }
void GameAchievementData::SetLastStep(float value) { Preferences::SetFloat(key + KEY_LASTSTEP, value); }
int GameAchievementData::stepCompleteCount() const {
    return std::clamp(Preferences::GetInt(key + KEY_STEPCOMPLETE_COUNT), 0, kLargestCount);
}
void GameAchievementData::SetStepCompleteCount(int value) { Preferences::SetInt(key + KEY_STEPCOMPLETE_COUNT, value); }

float GameAchievementData::GetNextValue() const {
    if (currentComplete() != 0) return startValue() + lastStep() * scale;
    return defaultNext() > 0 ? defaultNext() : startValue() + step;
}

float GameAchievementData::GetProcess() const {
    return CanProgress() ? InverseLerp(startValue(), GetNextValue(), currentValue()) : 0;
}

bool GameAchievementData::Next() {
    const float target = GetNextValue();
    if (!CanProgress() || currentValue() < target) return false;
    if (processCount() > 0 && processCount() <= static_cast<float>(stepCompleteCount())) return false;
    SetStepCompleteCount(stepCompleteCount() + 1);
    SetCurrentComplete(target);
    SetStartValue(target);
    SetLastStep(lastStep() * scale);
    return true;
}

int GameAchievementData::GetNextValueAt(int startRange) const {
    const int first = static_cast<int>(defaultNext());
    if (defaultNext() > static_cast<float>(startRange)) return first;
    if (step < 1) return -1;
    const int wholeSteps = (startRange - first) / static_cast<int>(step) + 1;
    const auto steps = static_cast<float>(wholeSteps);
    const float limit = processCount();
    if (limit > 0 && limit < steps && limit < static_cast<float>(stepCompleteCount())) return -1;
    return static_cast<int>(step * steps + defaultNext());
}

int GameAchievementData::GetMaxProcessValue() const {
    return processCount() > 0 ? static_cast<int>(processCount() * step + defaultNext()) : -1;
}

void GameAchievementData::ClearData() {
    for (const char* suffix : {KEY_CURRENT, KEY_START, KEY_NEXT, KEY_COMPLETE, KEY_LASTSTEP, KEY_STEPCOMPLETE_COUNT}) {
        Preferences::DeleteKey(key + suffix);
    }
}

void GameAchievementData::ListMembers(Members& members) {
    members.Add("key", key);
    members.Add("scale", scale);
    members.Add("defautValue", defautValue);
    members.Add("_defautStart", _defautStart);
    members.Add("_defaultNext", _defaultNext);
    members.Add("step", step);
    members.Add("maxStep", maxStep);
    members.Add("_processCount", _processCount);
}

void GameAchievementDatas::ListMembers(Members& members) { members.Add("Datas", Datas); }

}  // namespace kb
