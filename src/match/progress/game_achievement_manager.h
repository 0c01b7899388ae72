#pragma once

#include <map>

#include "engine/core/scene_object.h"
#include "match/progress/game_achievement_data.h"

namespace kb {

// The achievements by key. A key that is not defined is logged and reads as 0.
class GameAchievementManager : public Component {
public:
    static inline Handle<GameAchievementManager> instance;
    // Key, value, progress.
    static inline Event<std::string, float, float> OnProcessValueChange, OnLoad;
    // Key, completed steps. The step is taken only when a subscriber calls Next.
    static inline Event<std::string, int> OnProcessComplete;
    // Key, start and end of the new step, completed steps.
    static inline Event<std::string, float, float, int> OnProcessNext;

    GameAchievementDatas gameProcessDatas;

    static void AddValue(const std::string& key, float value);
    static void SetValue(const std::string& key, float value);
    static float GetCurrentValue(const std::string& key);
    static float GetProcess(const std::string& key);
    static float GetStepStart(const std::string& key);
    static float GetStepNext(const std::string& key);
    static std::shared_ptr<GameAchievementData> GetData(const std::string& key);
    static void SetCompleteCount(const std::string& key, int value);
    static void SetProcessCount(const std::string& key, int value);
    static void Next(const std::string& key);
    static bool isExistAchievement(const std::string& key);
    void NextStage(int add);

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    void AnnounceAll();

    std::map<std::string, std::shared_ptr<GameAchievementData>> datas;
};

}  // namespace kb
