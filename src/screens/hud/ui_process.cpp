/*
 * Drives the match's progress bar and its checkpoint markers from the statistics events. A new
 * total calls Init, which scales the bar and places the markers; later values move the bar, and
 * each star lights markers through SetCheckPoint. Show and Hide slide the bar between two
 * positions that BeforeFirstFrame prepares, so they rely on it having run. The bar's rectangle,
 * its status and the marker lists are static and shared by the whole class.
 */
#include "screens/hud/ui_process.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/slider.h"
#include "engine/core/log.h"
#include "foundation/transform_extend.h"
#include "match/progress/game_statistics.h"
#include "screens/widgets.h"
#include "ui/ui_manager.h"

namespace kb {

using widgets::SetShown;

constexpr float kMoveTime = 0.125f;

const ResetWithScene UIProcess::reset(CheckPointPosList, checkPointValueList, currentCheckPoint, status);

void UIProcess::WhenCreated() {
    instance = this;
    GameStatistics::OnProcessChanged.Subscribe(this, [this](float value) { SetProcess(value, 0); });
    // Stars sit at 30%, 60% and the end of the bar: a total of 200 puts them at 60, 120 and 200.
    GameStatistics::OnTotalProcessChanged.Subscribe(this, [this](float total) { Init(total, {0.3f, 0.6f, 1}); });
    GameStatistics::OnStarsChanged.Subscribe(this, [this](int stars) {
        // Stars count from 1 and checkpoints from 0, so the first star lights marker 0. Zero stars
        // change nothing.
        if (stars > 0) SetCheckPoint(stars - 1, kMoveTime);
    });
}

void UIProcess::BeforeFirstFrame() {
    mainRect = RectTransform::Of(object);
    if (const auto root = UIManager::UIContainer()) mainRect->SetAnchoredPosition(root->AnchoredPosition());
    if (!processSlider) return;
    contentRect = processSlider->rect;
    // The bar's laid-out place is saved as the shown position before the bar moves to the hidden
    // one; the reverse order would lose it.
    showPos->SetAnchoredPosition(contentRect->AnchoredPosition());
    contentRect->SetAnchoredPosition(hidePos->AnchoredPosition());
    SetShown(processSlider, false);
}

void UIProcess::SetProcess(float endValue, float timeAnimation) {
    if (endValue == lastProcess || !processSlider) return;
    if (timeAnimation > 0) {
        Tweens::Slide(*processSlider, endValue, timeAnimation);
    } else {
        processSlider->SetValue(endValue);
    }
    // Holds the target, not the slider's position, so repeating a value during a slide does not
    // restart it.
    lastProcess = endValue;
}

void UIProcess::Init(float maxValue, const std::vector<float>& checkPointSteps) {
    if (!processSlider) return Log::Error("processSlider NULL");
    processSlider->SetMaxValue(maxValue);
    processSlider->SetValue(0);
    // No checkpoint is reached yet; 0 would make SetCheckPoint ignore the first star.
    currentCheckPoint = -1;
    if (checkPointSteps.empty()) return;
    if (checkPointDefault.empty() || checkPointComplete.empty()) return Log::Error("checkPointDefault NULL");

    CheckPointPosList.clear();
    checkPointValueList.clear();
    // The shortest list sets the limit, so extra steps or markers are left alone.
    const auto count = std::min({checkPointSteps.size(), checkPointDefault.size(), checkPointComplete.size()});
    for (std::size_t i = 0; i < count; ++i) {
        RectTransform& marker = RectTransform::Of(*checkPointDefault[i]);
        const Vec2 place{checkPointSteps[i], 0.5f};
        // Equal anchors pin the marker to one point, with the step as its fraction of the parent's
        // width and 0.5 as mid-height.
        marker.SetAnchors(place, place);
        SetShown(checkPointDefault[i], isShowCheckPoints);
        SetShown(checkPointComplete[i], false);
        // Read after the anchors are set, since they move the marker.
        CheckPointPosList.push_back(marker.transform.Position());
        checkPointValueList.push_back(checkPointSteps[i] * maxValue);
    }
}

void UIProcess::SetCheckPoint(int checkPoint, float timeAnimation) {
    if (checkPoint == currentCheckPoint || !isShowCheckPoints) return;
    currentCheckPoint = checkPoint;
    int index = 0;
    // Lights every marker up to the reached one, so jumping straight to checkpoint 2 also lights 0
    // and 1.
    for (const auto& marker : checkPointComplete) SetShown(marker, index++ <= checkPoint);
    if (checkPoint < 0 || checkPoint >= std::ssize(checkPointDefault)) return;
    Transform& open = checkPointDefault[static_cast<std::size_t>(checkPoint)]->transform;
    TransformExtend::DOScaleRevese(open, 1, 1.1f, timeAnimation, 0.01f);
}

void UIProcess::Show(Action actionOnDone) {
    // A repeated call returns here and drops its `actionOnDone` without running it. Hide does the
    // same.
    if (std::exchange(status, UIAnimStatus::IsShow) == UIAnimStatus::IsShow) return;
    Tweens::Kill(&contentRect->transform);
    SetShown(contentRect, true);
    contentRect->SetAnchoredPosition(hidePos->AnchoredPosition());
    Tweens::AnchoredMove(*contentRect, showPos->AnchoredPosition(), kMoveTime)
        .SetDelay(kMoveTime)
        .OnComplete(std::move(actionOnDone));
}

void UIProcess::Hide(Action actionOnDone) {
    if (std::exchange(status, UIAnimStatus::IsHide) == UIAnimStatus::IsHide) return;
    // Ends a slide-in still under way, which would pull against this move.
    Tweens::Kill(&contentRect->transform);
    Tweens::AnchoredMove(*contentRect, hidePos->AnchoredPosition(), kMoveTime).OnComplete([actionOnDone] {
        // The callback runs while the bar is still active; the bar is switched off after it.
        CallIfSet(actionOnDone);
        SetShown(contentRect, false);
    });
}

}  // namespace kb
