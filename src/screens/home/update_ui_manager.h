#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class Button;
class CoreConfig;
class Text;
class UIAnimation;
class UITutorialButton;
class UserUpdateData;

// The level-up panel of the home screen.
class UpdateUIManager : public Component {
public:
    static inline Handle<UpdateUIManager> instance;

    Handle<UIAnimation> anim;
    Handle<Transform> contentTrasform;
    Handle<SceneObject> leaderBoardGameObject;
    Handle<SceneObject> updateLevelGameObject;
    Handle<Button> updateButton;
    Handle<Text> updateCostLabel;
    Handle<Text> levelCurrentLabel;
    // "Next" is what one more level adds.
    Handle<Text> hpCurrentLabel, hpNextLabel;
    Handle<Text> dmgCurrentLabel, dmgNextLabel;
    Handle<Text> rankPointLabel, winRateLabel;  // Optional.
    Handle<SceneObject> noticeObject;
    Handle<UITutorialButton> uITutorialButton;
    bool dataLoaded = false;

    static std::shared_ptr<UserUpdateData> UpdateData();
    static std::shared_ptr<kb::CoreConfig> CoreConfig();
    static int costUpdateLevel();
    // There is a next level, and the coins cover it.
    static bool UpdateAvaiable();
    // The level is the most that the save holds, and cannot be raised.
    static bool AtLastLevel();
    static std::string LeaderboardId();

    void LevelUp();
    void UpdateDisplay();
    void SubmitLevelToGPGS();

    void WhenCreated() override;
    void WhenEnabled() override;
    void BeforeFirstFrame() override;

private:
    void ShowAffordability();
};

}  // namespace kb
