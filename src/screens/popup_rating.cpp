/*
 * Decides whether a rating prompt is due and carries the answer through to the store. Show checks
 * the game state, the stage and the saved date, then opens either the popup or the store's in-app
 * review, by the saved answered flag. A low rating or Later sets that flag and a new date; a high
 * rating hides the popup and runs DORate, which opens the store link. Flag and date live in
 * Preferences, so they outlast a session.
 */
#include "screens/popup_rating.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "match/game_state_manager.h"
#include "sdk/store_review.h"
#include "services/analytics_manager.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

// Values already saved are found by these exact spellings; changing a key would lose them.
constexpr const char* kNextPromptKey = "lastTimePromtRate";
constexpr const char* kAnsweredKey = "isAutoPromtRate";

void Postpone(int days) {
    Preferences::SetString(kNextPromptKey, WallClock::Now().AddDays(days).ToText());
    Preferences::Save();
}

// From now on the store's own review asks.
void PostponeAndStopAsking(int days) {
    // Set before Postpone, whose Save then covers the flag and the date together.
    Preferences::SetInt(kAnsweredKey, 1);
    Postpone(days);
}

void Thank() { UIToast::ShowNotice("Thanks for your rating!"); }

// Checks once a frame. The step is taken by value, so the coroutine shares ownership of it while
// suspended.
Routine Await(const char* name, std::shared_ptr<const ReviewStep> step) {
    while (!step->isDone) co_await NextFrame();
    Log::Info(fmt::format("{}: {} IsSuccessful: {} IsDone: {}", name, ToText(step->error), ToText(step->isSuccessful),
                          ToText(step->isDone)));
}

}  // namespace

UIAnimStatus PopupRating::Status() {
    return instance && instance->anim ? instance->anim->Status() : UIAnimStatus::IsHide;
}

// The stage limit is inclusive and the date is not: with promtRateAtWin at 5, stage index 5
// qualifies, but only once the saved moment has passed.
bool PopupRating::IsTimeToPromtRate() {
    return GameStateManager::CurrentState() == GameState::Complete &&
           DataManager::CurrentStage()->index >= DataManager::GameConfig()->promtRateAtWin &&
           WallClock::Now() > LastTimePromtRate();
}

DateTime PopupRating::LastTimePromtRate() {
    // No saved date, or one that does not parse, counts as 1999, so the date then holds nothing
    // back.
    return DateTime::Parse(Preferences::GetString(kNextPromptKey)).value_or(DateTime::From(1999, 1, 1));
}

bool PopupRating::IsAutoPromtRate() { return Preferences::GetInt(kAnsweredKey) == 1; }

void PopupRating::BeforeFirstFrame() {
    if (!title) Log::Warning("title NULL");
    message ? message->SetText(messagesString) : Log::Warning("message NULL");

    const auto bind = [this](Button& button, Action action) {
        button.onClick.Clear();
        button.onClick.Subscribe(this, [action] {
            // A press while the popup is hiding is dropped, so a second tap cannot log and
            // postpone again.
            if (Status() != UIAnimStatus::IsAnimationHide) action();
        });
    };
    if (laterButton) bind(*laterButton, [this] { Later(); });
    for (const Handle<Button>& button : lowButtons) {
        bind(*button, [button] {
            AnalyticsManager::LogEvent("Rate_Low_" + button->object.name);
            PostponeAndStopAsking(3);
            Hide(Thank);
        });
    }
    for (const Handle<Button>& button : highButtons) {
        bind(*button, [] {
            AnalyticsManager::LogEvent("Rate_High");
            Hide([] { UIManager::DoStartCoroutine(DORate(false)); });
        });
    }
}

void PopupRating::Show() {
    if (!instance) return Log::Error("PopupRating NULL");
    if (IsAnimation() || !IsTimeToPromtRate()) return;
    AnalyticsManager::LogEvent("Rate_Offer");
    IsAutoPromtRate() ? AutoPromtRate() : instance->Rate();
}

void PopupRating::AutoPromtRate() { UIManager::DoStartCoroutine(DORate(true)); }

void PopupRating::Hide(Action onHide) {
    if (instance) instance->anim->Hide(std::move(onHide));
}

void PopupRating::Rate() {
    laterButton->object.SetActive(false);
    const Action offerLater = [this] { laterButton->object.SetActive(true); };
    anim->Show(
        nullptr, [this, offerLater] { Tweens::DelayedCall(this, 1.5f, offerLater, true); }, true);
}

void PopupRating::Later() {
    AnalyticsManager::LogEvent("Rate_Close");
    PostponeAndStopAsking(1);
    Hide();
}

Routine PopupRating::DORate(bool inappReview) {
    bool reviewed = false;
    if (inappReview) {
        // Lives in the coroutine's own frame, so it stays valid across both waits below.
        StoreReview reviewManager;
        const auto request = reviewManager.RequestReviewFlow();
        co_await Await("RequestReviewFlow", request);
        if (request->error == ReviewError::NoError && request->isSuccessful) {
            Log::Info("RequestReviewFlow: GetResult: ");  // Without the ticket, which is a secret.
            const auto launch = reviewManager.LaunchReviewFlow(request->ticket);
            co_await Await("LaunchReviewFlow", launch);
            reviewed = launch->error == ReviewError::NoError;
        }
    }
    // Reached without a review when the in-app flow failed at either step, or when inappReview was
    // false and it was never tried.
    if (!reviewed) UIManager::OpenUrl(UIManager::shareUrl);
    Postpone(7);
    co_await Seconds(0.5f);
    Thank();
}

}  // namespace kb
