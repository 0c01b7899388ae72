/*
 * Shows short notices of joins, leaves, revivals and kills, each kind in a row of its own. The
 * static calls go through Post to a row's FillData, which writes the widgets and calls Reveal; a
 * routine then refits the row, fades it in and later out. A new event of the same kind replaces
 * the one on show, since nothing is queued.
 */
#include "screens/hud/status_ui_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "match/rivals/fake_user_data.h"
#include "screens/game_ui_manager.h"
#include "screens/widgets.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

using namespace widgets;

constexpr float kQuickFade = 0.125f, kSlowFade = 0.25f;

// Takes a pointer to member, so the row is looked up only after the instance is known to exist.
// The event is dropped when the row is not set or HideObjAds() is true.
template <class... Args>
void Post(Handle<StatusUIItem> StatusUIManager::*row, Args... args) {
    StatusUIManager* feed = StatusUIManager::instance.Get();
    if (feed && feed->*row && !GameUIManager::HideObjAds()) (feed->*row)->FillData(args...);
}

}  // namespace

void StatusUIItem::FillData(std::shared_ptr<FakeUserData> userData, float timeAutoHide) {
    if (!userData) return;
    ShowAvatar(avatar, *userData);
    Write(playerName, userData->name);
    Reveal({kSlowFade, timeAutoHide, kQuickFade});
}

void StatusUIItem::FillData(std::shared_ptr<FakeUserData> userData, std::shared_ptr<FakeUserData> otherData,
                            float timeAutoHide) {
    if (!userData) return;
    ShowAvatar(avatar, *userData);
    Write(playerName, NameOrYou(*userData));
    // Names decide whether this is a self-kill; a missing victim is treated the same way, with the
    // second avatar hidden.
    if (otherData && otherData->name != userData->name) {
        ShowAvatar(avatarOther, *otherData);
        Write(playerNameOther, NameOrYou(*otherData));
    } else {
        SetShown(avatarOther, false);
        Write(playerNameOther, userData->isUser ? "yourself" : "himself");
    }
    Reveal({kQuickFade, timeAutoHide, kSlowFade});
}

void StatusUIItem::Reveal(Timing timing) {
    // The earlier routine and its fades must both end first, or an old fade-out could hide the new
    // notice early.
    reveal.Stop();
    Tweens::Kill(canvasGroup.Get());
    canvasGroup->alpha = 0;
    // On the interface root, so that it finishes even when the feed is switched off.
    reveal = UIManager::DoStartCoroutine(RefitAndFade(this, timing));
}

Routine StatusUIItem::RefitAndFade(Handle<StatusUIItem> row, Timing timing) {
    if (row->contentSizeFitter) row->contentSizeFitter->SetEnabled(false);
    co_await EndOfFrame();
    // The routine does not run on the row itself, so the row may be gone after the wait.
    if (!row) co_return;
    if (row->contentSizeFitter) row->contentSizeFitter->SetEnabled(true);
    Tweens::Fade(*row->canvasGroup, 1, timing.fadeIn);
    // The delay runs from the start of the fade-in, not its end. A kill with a `stay` of 2 is
    // fully visible at 0.125 s, starts to fade at 2 s and is gone at 2.25 s.
    Tweens::Fade(*row->canvasGroup, 0, timing.fadeOut).SetDelay(timing.stay);
}

void StatusUIItem::Hide(float /*timeAnimation*/) {
    Tweens::Kill(canvasGroup.Get());
    Tweens::Fade(*canvasGroup, 0, kQuickFade);
}

void StatusUIManager::BeforeFirstFrame() {
    // Rows start hidden; those not set are skipped.
    for (const auto& row : {joinStatus, leaveStatus, reviceStatus, killStatus}) {
        if (row) row->Hide(kQuickFade);
    }
}

void StatusUIManager::Join(std::shared_ptr<FakeUserData> userData, float timeAutoHide) {
    Post(&StatusUIManager::joinStatus, userData, timeAutoHide);
}

void StatusUIManager::Leave(std::shared_ptr<FakeUserData> userData, float timeAutoHide) {
    Post(&StatusUIManager::leaveStatus, userData, timeAutoHide);
}

void StatusUIManager::Revice(std::shared_ptr<FakeUserData> userData, float timeAutoHide) {
    Post(&StatusUIManager::reviceStatus, userData, timeAutoHide);
}

void StatusUIManager::Kill(std::shared_ptr<FakeUserData> userData, std::shared_ptr<FakeUserData> otherData,
                           float timeAutoHide) {
    Post(&StatusUIManager::killStatus, userData, otherData, timeAutoHide);
}

}  // namespace kb
