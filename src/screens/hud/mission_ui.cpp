/*
 * Copies a mission record into its row of widgets and animates the percentage. FillData keeps the
 * record, writes its texts and icons, then uses one progress value for both the display and the
 * choice of buttons.
 */
#include "screens/hud/mission_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/tween/tween.h"
#include "screens/widgets.h"

namespace kb {

using namespace widgets;

// With a `stepValue` of 5 on step 2 the goal is 10, so a `count` of 7 gives 0.7. A goal of zero or
// less counts as done.
float MissionData::Progress() const {
    const float goal = static_cast<float>(stepValue) * static_cast<float>(currentStep);
    return goal > 0 ? std::clamp(static_cast<float>(count) / goal, 0.0f, 1.0f) : 1;
}

void MissionUI::FillData(std::shared_ptr<MissionData> missionData) {
    data = std::move(missionData);
    if (!data) return;
    Write(description, data->description);
    if (rewardValue && rewardIcon && data->rewardIcon) {
        rewardIcon->sprite = data->rewardIcon;
        Write(rewardValue, std::to_string(data->rewardValue));
    }
    if (rewardIconLarge && data->rewardIconLarge) rewardIconLarge->sprite = data->rewardIconLarge;
    const float progress = data->Progress();
    if (processSlider && processStatus) ShowProgress(progress);
    SetShown(clampButton, progress >= 1);
    SetShown(skipButton, progress < 1 && data->canSkip);
}

void MissionUI::ShowProgress(float progress) {
    const auto label = [this](float value) { Write(processStatus, Percent(value)); };
    // A row refilled during a count must drop the old one, or two tweens would write the same
    // label.
    Tweens::Kill(this);
    if (processSlider->Value() == progress) return label(progress);
    // The tween drives only the label; the slider takes the new value on completion.
    Tweens::Value(this, processSlider->Value(), progress, 0.25f, label).OnComplete([this, progress] {
        processSlider->SetValue(progress);
    });
}

}  // namespace kb
