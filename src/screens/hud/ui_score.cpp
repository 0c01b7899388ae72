/*
 * Shows score, combo and multiplier, and also feeds results back into the statistics. WhenCreated
 * subscribes to four statistics events, and their handlers update the texts and start the
 * animations. A change of the perfect scale adds the rank's multiplier to the score, while a
 * change of rank announces a message after a short delay. `type` selects between zoom and scale
 * animations for both combo and multiplier.
 */
#include "screens/hud/ui_score.h"

#include "data/data_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "foundation/quality_manager.h"
#include "foundation/transform_extend.h"
#include "match/progress/game_statistics.h"
#include "screens/widgets.h"
#include "ui/ui_animation.h"

namespace kb {
namespace {

using namespace widgets;

// Scores of 50 or less are never announced as a high score, even when they beat the stored one.
constexpr int kLeastHighScore = 51;
constexpr float kToastTime = 1.5f, kPopTime = 0.25f, kZoomDepth = -150;

// Out-of-range indexes take the nearest end: in a list of 3, index 5 gives the last item and -1
// the first. An empty list makes at() throw.
template <class T>
const T& AtClamped(const std::vector<T>& list, int index) {
    return list.at(std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1));
}

}  // namespace

void UIScore::WhenCreated() {
    instance = this;
    GameStatistics::OnScoreChanged.Subscribe(this, &UIScore::OnScoreChanged);
    GameStatistics::OnPerfectChanged.Subscribe(this, &UIScore::OnPerfectChanged);
    GameStatistics::OnPerfectScaleChanged.Subscribe(this, &UIScore::OnPerfectScaleChanged);
    GameStatistics::OnPerfectScaleRankChanged.Subscribe(this, &UIScore::OnPerfectScaleRankChanged);
}

int UIScore::MultiplierOf(int rank) const { return AtClamped(scoreMultiByPerfect, rank); }

int UIScore::CurrentScoreMulti() { return instance->MultiplierOf(GameStatistics::CurrentPerfectRank()); }

void UIScore::ShowToastPerfect(const std::string& rank, float timeAutoHide, bool waitAnimation) {
    if (instance && instance->perfectToast) instance->perfectToast->Show(UpperCase(rank), timeAutoHide, waitAnimation);
}

void UIScore::OnScoreChanged(int value) {
    Write(scoreTxt, ToText(value));
    if (scoreTxtTransform && QualityManager::Quality() != Quality::Low) Tweens::Scale(*scoreTxtTransform, 1, 1.15f);
    const auto stage = DataManager::CurrentStage();
    // The stored score must be beaten, not equalled. With 80 stored the toast comes at 81 or more;
    // with 30 stored, at 51 or more.
    if (isShowHighScore || value < kLeastHighScore || !stage || value <= stage->score) return;
    ShowToastPerfect("high score", kToastTime, true);
    // Keeps the toast from repeating with each further point.
    isShowHighScore = true;
}

void UIScore::OnPerfectChanged(int perfect) {
    constexpr float kDelay = 0.025f;
    type == UIAnimType::Zoom ? SetComboZoomAnimation(perfect, kDelay) : SetComboScaleAnimation(perfect, kDelay);
}

void UIScore::SetComboScaleAnimation(int currentCombo, float delay) {
    if (!comboTxt) return;
    SetShown(comboTxt, currentCombo > 0);
    comboTxt->SetText(ToText(std::max(currentCombo, 1)));
    // Counts successive calls with a positive value, which may differ from the number shown; a
    // value of zero or less ends the run.
    combo = currentCombo > 0 ? combo + 1 : 0;
    if (combo == 0) return;
    // The statistics keep the longest run, so a shorter one never lowers it.
    GameStatistics::SetCombo(std::max(GameStatistics::Combo(), combo));
    TransformExtend::DOScale(comboTxtTransform, 1.5f, 1, kPopTime, delay);
}

void UIScore::SetComboZoomAnimation(int currentCombo, float delay) {
    if (!comboTxt) return;
    SetShown(comboTxt, currentCombo > 0);
    comboTxt->SetText(currentCombo > 0 ? ToText(currentCombo) : "-");
    // Starts at depth -150 and ends at 0; without a combo the text is hidden and does not move.
    if (currentCombo > 0) UIAnimation::DoMoveZ(comboTxtTransform, kZoomDepth, 0, kPopTime, delay, true);
}

void UIScore::OnPerfectScaleChanged(int /*perfect*/, int rank, int /*delta*/, float percent) {
    // The score is added before the check below, so it counts even without a progress image.
    GameStatistics::SetScore(MultiplierOf(rank) + GameStatistics::Score());
    if (!scaleScoreProcess) return;
    Image& fill = *scaleScoreProcess;
    Tweens::Kill(&fill);
    // From the last message's rank on, the bar stays full. With 4 messages that is rank 3. The
    // size is signed, so an empty list gives -1 instead of wrapping round.
    if (rank >= std::ssize(perfectMes) - 1) {
        fill.fillAmount = 1;
        return;
    }
    // A reset to 0 drains over a full second, while other values fill in a quarter.
    const Tween filling = Tweens::Fill(fill, percent, percent == 0 ? 1 : kPopTime).SetDelay(0.1f);
    // A full bar empties once the fill ends, ready for the next rank.
    if (percent == 1) filling.OnComplete([&fill] { fill.fillAmount = 0; });
}

void UIScore::OnPerfectScaleRankChanged(int rank) {
    constexpr float kDelay = 0.05f;
    // Holds its own copy of `rank`, so the toast and the multiplier match the event that caused
    // them even if the rank changes during the delay.
    const auto announce = [this, rank] {
        ShowToastPerfect(AtClamped(perfectMes, rank), kToastTime, false);
        if (type == UIAnimType::Zoom) return SetScaleScoreZoomAnimation(rank, MultiplierOf(rank), kDelay);
        SetScaleScoreScaleAnimation(rank, MultiplierOf(rank), kDelay);
    };
    Tweens::DelayedCall(this, kDelay, announce, true);
}

// True when there is a multiplier to animate.
bool UIScore::ShowMultiplier(int rank, int multiplier) {
    // Rank 0 or below reads as 1 whatever the multiplier, and gets no animation.
    Write(scaleScoreTxt, ToText(rank > 0 ? multiplier : 1));
    return scaleScoreTxt && rank > 0;
}

void UIScore::SetScaleScoreScaleAnimation(int currentCombo, int currentScaleScore, float delay) {
    if (ShowMultiplier(currentCombo, currentScaleScore))
        TransformExtend::DOScale(scaleScoreTxtTransform, 1.5f, 1, kPopTime, delay);
}

void UIScore::SetScaleScoreZoomAnimation(int currentCombo, int currentScaleScore, float delay) {
    // The depths are passed in the reverse order to the combo's zoom: 0 first, then -150.
    if (ShowMultiplier(currentCombo, currentScaleScore))
        UIAnimation::DoMoveZ(scaleScoreTxtTransform, 0, kZoomDepth, kPopTime, delay, false);
}

}  // namespace kb
