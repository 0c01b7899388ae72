#pragma once

#include "engine/core/scene_object.h"

namespace kb {

// The stage path of the home screen.
class GameAchievementUIManager : public Component {
public:
    // The current stage's number, counted from 1.
    static int CurrentStageIndex() { return currentStageIndex; }
    static void SetCurrentStageIndex(int value) { currentStageIndex = value; }

private:
    static inline int currentStageIndex = 1;
};

}  // namespace kb
