#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kb {

class Members;

namespace GameAchievementKeys {
inline constexpr const char* LEVELACHIEVEMENT = "LevelAchievement";
inline constexpr const char* OUTFITACHIEVEMENT = "OutfitAchievement";
inline constexpr const char* COINACHIEVEMENT = "CoinAchievement";
inline constexpr const char* GIFTACHIEVEMENT = "GiftAchievement";
}  // namespace GameAchievementKeys

// A counter that advances in steps. Its progress lives in the preferences, under its key and a suffix.
class GameAchievementData {
public:
    static constexpr const char* KEY_CURRENT = "current_";
    static constexpr const char* KEY_START = "start_";
    static constexpr const char* KEY_NEXT = "next_";
    static constexpr const char* KEY_COMPLETE = "complete_";
    static constexpr const char* KEY_LASTSTEP = "laststep_";
    static constexpr const char* KEY_STEPCOMPLETE_COUNT = "stepcompletecount_";

    std::string key;
    // How much longer each step is than the one before.
    float scale = 0;
    float defautValue = 0;
    float _defautStart = 0;
    // The first step's target, when above 0.
    float _defaultNext = 0;
    float step = 0;
    float maxStep = 0;
    // The most steps there are, when above 0.
    float _processCount = 0;

    float defautStart() const { return _defautStart; }
    float defaultNext() const { return _defaultNext; }
    float processCount() const { return _processCount; }
    void SetProcessCount(int v) { _processCount = static_cast<float>(v); }

    float currentValue() const;
    void SetCurrentValue(float value);
    float startValue() const;
    void SetStartValue(float value);
    // The target of the last completed step.
    float currentComplete() const;
    void SetCurrentComplete(float value);
    float lastStep() const;
    void SetLastStep(float value);
    int stepCompleteCount() const;
    void SetStepCompleteCount(int value);

    float GetNextValue() const;
    // 0 to 1 within the current step.
    float GetProcess() const;
    // Completes the current step if its target is reached.
    bool Next();
    // The first milestone beyond a value; -1 when there are no more.
    int GetNextValueAt(int startRange) const;
    int GetMaxProcessValue() const;
    void ClearData();
    // Logs each stored value that is of the wrong type or out of range, and stores what it reads as.
    void HoldStoredValues() const;

    void ListMembers(Members& members);

private:
    bool CanProgress() const { return step > 0 && maxStep > 0 && scale > 0; }
};

struct GameAchievementDatas {
    std::vector<std::shared_ptr<GameAchievementData>> Datas;

    void ListMembers(Members& members);
};

}  // namespace kb
