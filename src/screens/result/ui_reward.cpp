/*
 * Moves a progress bar and its percentage to a new value, running there in a quarter of a second
 * or jumping.
 */
#include "screens/result/ui_reward.h"

#include "engine/canvas/slider.h"
#include "engine/tween/tween.h"
#include "match/progress/game_achievement_manager.h"
#include "screens/widgets.h"

namespace kb {

void UIReward::Init() { SetProcess(GameAchievementManager::GetProcess("OutfitAchievement")); }

void UIReward::SetProcess(float value) {
    const auto arrive = [this, value] { Display(reached = value); };
    // `reached` changes only on arrival, so a run cut short here is followed by one from the last
    // value reached.
    Tweens::Kill(this);
    if (value <= 0 || value == reached) return arrive();
    Tweens::Value(this, reached, value, 0.25f, [this](float running) { Display(running); }).OnComplete(arrive);
}

void UIReward::Display(float value) {
    if (sliderProcess) sliderProcess->SetValue(value);
    widgets::Write(processStatus, widgets::Percent(value));
}

}  // namespace kb
