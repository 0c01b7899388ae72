/*
 * Keeps a counter's progress in the preferences and works out from it the target, the progress and
 * the milestones of its steps. None of that progress is cached: a read goes back to the
 * preferences and is held to 0 to 9999, as a write is. The current value climbs from the start
 * value to the target; Next then makes the target the new start, and from there on the target
 * follows from the last step's length.
 */
#include "match/progress/game_achievement_data.h"

#include <fmt/core.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "foundation/records/record.h"

namespace kb {
namespace {

// A long career's stages, and so the most of every counter of the path, each of which counts one a stage at most: 75
// matches reach stage 43, so this many take some seventeen thousand. The stage shown is one more than those passed.
constexpr int kMostCount = 9'999;

float HeldCount(float value) { return std::clamp<float>(value, 0, kMostCount); }
int HeldCount(int value) { return std::clamp(value, 0, kMostCount); }

// The limits apply on reading too, so a stored 20000 already reads as 9999 before HoldStored has
// rewritten it.
float StoredCount(const std::string& key, float fallback = 0) {
    return HeldCount(Preferences::GetFloat(key, fallback));
}

void Mend(const std::string& key, std::string_view fault, float held, bool whole) {
    Log::Warning(fmt::format("prefs.json's {} {}: it is now {}", key, fault, ToText(held)));
    // A whole count goes back as an int, so that it passes the whole-number test at the next load.
    if (whole) return Preferences::SetInt(key, static_cast<int>(held));
    Preferences::SetFloat(key, held);
}

// Only a number is a count, and only a whole one when `whole`: anything else reads as the fallback.
void HoldStored(const std::string& key, float fallback, bool whole = false) {
    // A missing key stays missing, so the getter goes on using its own fallback.
    if (!Preferences::HasKey(key)) return;
    // A value of the wrong type reads as whatever fallback it is asked with.
    const bool isText = Preferences::GetString(key, "a") == Preferences::GetString(key, "b");
    // Two different fallbacks give the same answer only if neither was used. A NaN fails as well,
    // since it does not equal itself.
    const bool isNumber = Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1);
    const bool isWhole = Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1);
    const float value = Preferences::GetFloat(key);
    // Text comes first because it would also fail the number test, and only here does the warning
    // quote it.
    if (isText) return Mend(key, fmt::format("is \"{}\", not a number", Preferences::GetString(key)), fallback, whole);
    if (!isNumber) return Mend(key, "is not a number", fallback, whole);
    if (whole && !isWhole) return Mend(key, ToText(value) + " is not a whole number", fallback, whole);
    if (HeldCount(value) != value) Mend(key, ToText(value) + " is out of range", HeldCount(value), whole);
}

}  // namespace

float GameAchievementData::currentValue() const { return StoredCount(key + KEY_CURRENT, defautValue); }
void GameAchievementData::SetCurrentValue(float value) { Preferences::SetFloat(key + KEY_CURRENT, HeldCount(value)); }
float GameAchievementData::startValue() const { return StoredCount(key + KEY_START); }
void GameAchievementData::SetStartValue(float value) { Preferences::SetFloat(key + KEY_START, HeldCount(value)); }
float GameAchievementData::currentComplete() const { return StoredCount(key + KEY_COMPLETE); }
void GameAchievementData::SetCurrentComplete(float value) {
    Preferences::SetFloat(key + KEY_COMPLETE, HeldCount(value));
}
// Until a step is completed this is `step`. The cap works on reading, so a longer stored length
// still counts as maxStep.
float GameAchievementData::lastStep() const { return std::min(StoredCount(key + KEY_LASTSTEP, step), maxStep); }
void GameAchievementData::SetLastStep(float value) { Preferences::SetFloat(key + KEY_LASTSTEP, HeldCount(value)); }
int GameAchievementData::stepCompleteCount() const {
    return HeldCount(Preferences::GetInt(key + KEY_STEPCOMPLETE_COUNT));
}
void GameAchievementData::SetStepCompleteCount(int value) {
    Preferences::SetInt(key + KEY_STEPCOMPLETE_COUNT, HeldCount(value));
}

// Each fallback has to match the one its getter uses, or mending a value would change what the
// counter reads as.
void GameAchievementData::HoldStoredValues() const {
    HoldStored(key + KEY_CURRENT, defautValue);
    HoldStored(key + KEY_START, 0);
    HoldStored(key + KEY_COMPLETE, 0);
    HoldStored(key + KEY_LASTSTEP, step);
    HoldStored(key + KEY_STEPCOMPLETE_COUNT, 0, true);
}

float GameAchievementData::GetNextValue() const {
    // A completed target other than 0 means that the first step is behind. With defaultNext 3,
    // step 10, scale 1 and maxStep 10 the targets run 3, 13, 23.
    if (currentComplete() != 0) return startValue() + lastStep() * scale;
    return defaultNext() > 0 ? defaultNext() : startValue() + step;
}

float GameAchievementData::GetProcess() const {
    // Settings that allow no progress give 0, so the manager does not announce such a counter as
    // complete.
    return CanProgress() ? InverseLerp(startValue(), GetNextValue(), currentValue()) : 0;
}

bool GameAchievementData::Next() {
    // Taken before the writes below, since they change what GetNextValue returns. One call takes
    // one step: with step 10, scale 1, maxStep 10 and no default target, a value of 25 passes 10,
    // then 20, and the third call returns false at 30.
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
    // A step below 1 would become 0 as an int and divide by zero below.
    if (step < 1) return -1;
    // The added 1 makes the milestone lie strictly beyond the value: with first 3 and step 10, a
    // value of 3 gives 13, and 13 gives 23.
    const int wholeSteps = (startRange - first) / static_cast<int>(step) + 1;
    const auto steps = static_cast<float>(wholeSteps);
    const float limit = processCount();
    if (limit > 0 && limit < steps && limit < static_cast<float>(stepCompleteCount())) return -1;
    return static_cast<int>(step * steps + defaultNext());
}

int GameAchievementData::GetMaxProcessValue() const {
    // Without a limit on the steps there is no highest value, which -1 stands for.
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
