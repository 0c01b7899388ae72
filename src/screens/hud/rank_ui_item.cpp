/*
 * Fills one ranking row from a profile and fades it in. Each fill first blanks the row through
 * Hide, which also cancels an unfinished reveal, and then fades directly or through a routine that
 * refits the layout first.
 */
#include "screens/hud/rank_ui_item.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "match/rivals/fake_user_data.h"
#include "screens/widgets.h"

namespace kb {

using namespace widgets;

constexpr float kFadeIn = 0.25f;

void RankUIItem::WhenCreated() { rectTransform = RectTransform::Of(object); }

void RankUIItem::FillData(std::shared_ptr<FakeUserData> userData) {
    Hide(0);
    if (!userData) return;
    ShowAvatar(avatar, *userData);
    Write(displayName, NameOrYou(*userData));
    Write(rankNumber, ToText(userData->rank));
    SetShown(rankNumber, userData->rank > 0);
    Write(number, userData->score != 0 ? ToText(userData->score) : "");
    SetShown(userMark, userData->isUser);
    // The routine is started only on a row active in the hierarchy; otherwise the fade starts
    // without a refit.
    if (contentSizeFitter && object.IsActiveInHierarchy()) {
        StartRoutine(RefitAndFadeIn());
    } else {
        Tweens::Fade(*canvasGroup, 1, kFadeIn);
    }
}

Routine RankUIItem::RefitAndFadeIn() {
    // Switching the fitter off across the end of the frame makes it fit the new texts before the
    // row is seen.
    contentSizeFitter->SetEnabled(false);
    co_await EndOfFrame();
    contentSizeFitter->SetEnabled(true);
    Tweens::Fade(*canvasGroup, 1, kFadeIn);
}

void RankUIItem::Hide(float timeAnimation) {
    StopAllRoutines();
    // A routine stopped halfway would leave the fitter off.
    if (contentSizeFitter) contentSizeFitter->SetEnabled(true);
    Tweens::Kill(canvasGroup.Get());
    if (timeAnimation > 0) {
        Tweens::Fade(*canvasGroup, 0, timeAnimation);
    } else {
        canvasGroup->alpha = 0;
    }
}

}  // namespace kb
