#pragma once

#include "data/item_data.h"
#include "engine/core/scene_object.h"
#include "services/noti_data.h"

namespace kb {

class Button;
class Image;
class Slider;
struct Sprite;
class Text;

// A task with a reward. Its `count` runs up to `stepValue` for each step taken.
struct MissionData : ItemData {
    RewardType rewardType = RewardType::Coin;
    int rewardValue = 100;
    std::shared_ptr<Sprite> rewardIconLarge, rewardIcon;
    int currentStep = 1;
    int stepValue = 5;
    int totalStep = 5;
    bool canSkip = false;
    std::shared_ptr<Sprite> icon;

    // Of the current step; 1 is done.
    float Progress() const;
};

// One mission's row.
class MissionUI : public Component {
public:
    Handle<Text> description;
    Handle<Slider> processSlider;
    Handle<Text> processStatus;
    Handle<Text> rewardValue;
    Handle<Image> rewardIcon, rewardIconLarge;
    Handle<Button> clampButton, skipButton;
    std::shared_ptr<MissionData> data;

    void FillData(std::shared_ptr<MissionData> missionData);

private:
    void ShowProgress(float progress);
};

class UIMissionManager : public Component {};

}  // namespace kb
