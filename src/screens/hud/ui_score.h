/*
 * Declares the match HUD's score readout, in which private handlers take changes of score, perfect
 * count and rank, and the scale and zoom setters cover the combo and the score multiplier.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "ui/ui_perfect_toast.h"

namespace kb {

class Image;

// Shows the score, the combo and the perfect rank as the match's counters change.
class UIScore : public Component {
public:
    // Inline, so the source files that include this header share one handle; it is empty until
    // something assigns it.
    static inline Handle<UIScore> instance;

    Handle<Text> scoreTxt, comboTxt, scaleScoreTxt;
    Handle<Transform> scoreTxtTransform, comboTxtTransform, scaleScoreTxtTransform;
    // Fills on the way to the next rank.
    Handle<Image> scaleScoreProcess;
    Handle<UIPerfectToast> perfectToast;
    UIAnimType type = UIAnimType::Scale;
    // Both by rank.
    std::vector<int> scoreMultiByPerfect{1, 2, 4, 8, 16, 32};
    // Entry 0 is blank, so rank 0 has no word, and rank 2 pairs "Great" with a multiplier of 4.
    // This list runs to rank 6 but the multipliers stop at rank 5, so check an index against the
    // list it is used on.
    std::vector<std::string> perfectMes{"", "Good", "Great", "Excellent", "Superb", "Wonderful", "Godlike"};
    bool isShowHighScore = false;
    int combo = 0;

    static int CurrentScoreMulti();
    static void ShowToastPerfect(const std::string& rank, float timeAutoHide, bool waitAnimation);

    void SetComboScaleAnimation(int currentCombo, float delay);
    void SetComboZoomAnimation(int currentCombo, float delay);
    void SetScaleScoreScaleAnimation(int currentCombo, int currentScaleScore, float delay);
    void SetScaleScoreZoomAnimation(int currentCombo, int currentScaleScore, float delay);

    void WhenCreated() override;

private:
    int MultiplierOf(int rank) const;
    bool ShowMultiplier(int rank, int multiplier);
    void OnScoreChanged(int value);
    void OnPerfectChanged(int perfect);
    void OnPerfectScaleChanged(int perfect, int rank, int delta, float percent);
    void OnPerfectScaleRankChanged(int rank);
};

}  // namespace kb
