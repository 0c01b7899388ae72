/*
 * Carries rewarded and interstitial adverts from a caller's request to its answer, for each
 * network adapter. The static entry points wait in a routine for an advert to be ready and then
 * call the adapter; RewardShow and InterShow keep the callback, mark the show as running and stop
 * the game. The network's events come in through the On... methods, which report the status, let
 * the game go on, answer the callback and load again. A request is moved out of its field as it is
 * answered, so it is answered once at most.
 */
#include "services/ad_networks/ads_base.h"

#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "match/game_state_manager.h"
#include "services/ad_networks/inactive_adapters.h"
#include "services/ad_networks/iron_helper.h"
#include "services/ads_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

constexpr float kInterPollSeconds = 0.25f;
// For an advert that never reports its end.
constexpr float kLongestPauseSeconds = 45;
// The network asks to be started again.
constexpr const char* kRestartError = "1037";

// Forgets the request first, since its answer may make the next one.
void Answer(AdCallback& request, AdEvent result) {
    const AdCallback callback = std::exchange(request, {});
    Errors::Guard("advert callback", [&] { CallIfSet(callback, result); });
}

// Game time, unless that stands still: a request made in a pause is answered too.
Routine PollStep(float seconds) {
    for (float waited = 0; waited<seconds; waited += Time::Scale()> 0 ? Time::Delta() : Time::RealDelta()) {
        co_await NextFrame();
    }
}

}  // namespace

template <class T>
void AdsBase<T>::WhenCreated() {
    // On other platforms the ids keep the values they had.
    if (Device::Platform() == PlatformKind::Android) {
        std::tie(AppKeyId, InterUnitId, RewardUnitId) = std::tie(appIdANDROID, interIdANDROID, rewardIdANDROID);
    } else if (Device::Platform() == PlatformKind::IPhone) {
        std::tie(AppKeyId, InterUnitId, RewardUnitId) = std::tie(appIdIPHONE, interIdIPHONE, rewardIdIPHONE);
    }
    // A local static in a template member exists once for each T, so this registers on the
    // adapter's first creation only, and covers that adapter's own counters and flags.
    static const ResetWithScene reset(InterCountTry, RewardCountTry, BannerCountTry, interIsReady, rewardIsReady);
    instance = static_cast<T*>(this);
}

template <class T>
void AdsBase<T>::LogNoInstance() {
    Log::Error(TAG + "instance NULL");
}

template <class T>
void AdsBase<T>::ShowRewarded(AdCallback onSuccess, std::string placementName, std::string itemId, float waitAvaibale) {
    // The editor answers at once, inside this call, with no advert and no status report.
    if (Device::IsEditor()) return CallIfSet(onSuccess, AdEvent::Success);
    if (!instance) {
        T::LogNoRewardInstance();
        return CallIfSet(onSuccess, AdEvent::NotAvailable);
    }
    // The routine outlives this call, so it takes its arguments by value; references would dangle
    // at its first wait.
    instance->StartRoutine(WaitToShowRewarded(onSuccess, placementName, itemId, waitAvaibale));
}

template <class T>
void AdsBase<T>::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemId,
                                  float waitAvaibale) {
    if (Device::IsEditor()) return CallIfSet(onSuccess, AdEvent::Success);
    if (!instance) {
        LogNoInstance();
        return CallIfSet(onSuccess, AdEvent::NotAvailable);
    }
    instance->StartRoutine(WaitToShowInterstitial(onSuccess, placementName, itemId, waitAvaibale));
}

template <class T>
Routine AdsBase<T>::WaitToShowRewarded(AdCallback onSuccess, std::string placementName, std::string itemId,
                                       float waitAvaibale) {
    // Whole polls are taken off the wait: with a poll of 0.25, a wait of 1 gives at most four
    // polls, 0.3 gives two, and 0 or less gives none. The adapter is called afterwards whether or
    // not an advert is ready, so it must cope with both.
    for (; !RewardIsReady() && waitAvaibale > 0; waitAvaibale -= T::kRewardPollSeconds) {
        co_await PollStep(T::kRewardPollSeconds);
    }
    T::ShowRewardedDoNotWait(onSuccess, placementName, itemId);
}

template <class T>
Routine AdsBase<T>::WaitToShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemId,
                                           float waitAvaibale) {
    for (; !InterIsReady() && waitAvaibale > 0; waitAvaibale -= kInterPollSeconds) co_await PollStep(kInterPollSeconds);
    T::ShowInterstitialDoNotWait(onSuccess, placementName, itemId);
}

template <class T>
void AdsBase<T>::RewardShow(AdCallback status, const std::string& placementName, const std::string& itemId) {
    Answer(onRewardShowSuccess, AdEvent::Fail);  // An earlier show that never ended.
    // Stays at Show until the network grants the reward, which is how RewardOnClose tells an
    // advert that was broken off.
    rewardEvent = AdEvent::Show;
    InterCountTry = 0;
    rewardPlacementName = placementName;
    rewardItemId = itemId;
    onRewardShowSuccess = std::move(status);
    BeginShow(AdType::VideoReward, placementName, itemId);
}

template <class T>
void AdsBase<T>::InterShow(AdCallback status, const std::string& placementName, const std::string& itemId) {
    Answer(onInterShowSuccess, AdEvent::Fail);
    interItemId = itemId;
    onInterShowSuccess = std::move(status);
    interPlacemenetName = placementName;
    BeginShow(AdType::Interstitial, placementName, itemId);
}

template <class T>
void AdsBase<T>::BeginShow(AdType type, const std::string& placementName, const std::string& itemId) {
    // While this is set, ReportFailure takes a failure of either type for a background load.
    runningShow = type;
    // The waiting toast counts game time: it would outlast the advert and block the player's touches after it.
    if (UIToast::instance && UIToast::toastType == ToastType::Loading) UIToast::Hide();
    AdsManager::SetStatus(type, AdEvent::Show, placementName, itemId);
    PauseApp(true);
}

template <class T>
void AdsBase<T>::EndShow(AdType type) {
    // A late event of one type must not end a running show of the other.
    if (runningShow == type) runningShow.reset();
}

template <class T>
void AdsBase<T>::PauseApp(bool pause) {
    // The old limit goes first, or the one from an earlier advert could end the pause of a later
    // one.
    pauseLimit.Kill();
    if (!pause) return advertPause.Release();
    advertPause.Take();
    // Game time stands still during the pause, so the limit has to count real time. When it runs
    // out only the pause ends: the request stays open, and a later close still answers it.
    pauseLimit = Tweens::DelayedCall(
        this, kLongestPauseSeconds, [this] { advertPause.Release(); }, true);
}

template <class T>
void AdsBase<T>::ReportFailure(AdType type) {
    const bool rewarded = type == AdType::VideoReward;
    // Read before the report, so that whatever SetStatus does to the flag can be undone if the
    // failure turns out to be a background one.
    const bool wasBusy = GameStateManager::isBusy;
    AdsManager::SetStatus(type, AdEvent::Fail, rewarded ? rewardPlacementName : interPlacemenetName,
                          rewarded ? rewardItemId : interItemId);
    (rewarded ? rewardIsReady : interIsReady) = false;
    if (runningShow) {
        // A load in the background failed, which is nothing to the advert on the screen.
        GameStateManager::isBusy = wasBusy;
        return;
    }
    // The pause ends before the answer, because the callback may start another advert, whose own
    // pause would otherwise be lifted here.
    PauseApp(false);
    Answer(rewarded ? onRewardShowSuccess : onInterShowSuccess, AdEvent::Fail);
}

template <class T>
void AdsBase<T>::RewardOnLoadFailed(const std::string& error, const Error& obj) {
    ReportFailure(AdType::VideoReward);
    // Counting from 0 with a limit of 3, three failures each plan a reload and the fourth is only
    // reported.
    if (RewardCountTry >= rewardCountMax) return;
    if (obj) {
        Log::Error(fmt::format("{}RewardOnLoadFailed {} rewardIsReady: {} {} re-trying in 3 seconds count {}/{}", TAG,
                               error, ToText(RewardIsReady()), *obj, RewardCountTry, rewardCountMax));
    }
    ++RewardCountTry;
    // Planned even when there is no error text to log. The message above spells out the 3 seconds,
    // so it has to change along with kRetrySeconds.
    Tweens::DelayedCall(this, kRetrySeconds, [this] { RewardLoad(); });
}

template <class T>
void AdsBase<T>::RewardOnShowFailed(const std::string& /*error*/, const Error& /*obj*/) {
    // Must come before the report: with the show still marked as running, ReportFailure would
    // return early, leaving the game stopped and the request unanswered.
    EndShow(AdType::VideoReward);
    ReportFailure(AdType::VideoReward);
}

template <class T>
void AdsBase<T>::RewardOnShowSuscess(const std::optional<std::string>& obj) {
    if (obj) Log::Info(TAG + "RewardOnShowSuscess: " + *obj);
    // Only notes that the reward is earned. The caller hears of it when the advert closes, so this
    // has to come before RewardOnClose.
    rewardEvent = AdEvent::Success;
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Success, rewardPlacementName, rewardItemId);
}

template <class T>
void AdsBase<T>::RewardOnClick(const std::optional<std::string>& /*obj*/) {
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Click, rewardPlacementName, rewardItemId);
}

template <class T>
void AdsBase<T>::RewardOnClose() {
    EndShow(AdType::VideoReward);
    // The request leaves with its answer, so that no failure before the next frame can change that.
    const AdEvent result = rewardEvent == AdEvent::Success ? AdEvent::Success : AdEvent::Cancel;
    MainThread::Enqueue([request = std::exchange(onRewardShowSuccess, {}), result] { CallIfSet(request, result); });
    // Needs no check for a new advert, unlike InterOnClose: the answer is still in the queue, so
    // the callback has started nothing yet.
    PauseApp(false);
    // Only after the result has been read above, since this wipes out an earned Success.
    rewardEvent = AdEvent::Load;
    RewardLoad();
}

template <class T>
void AdsBase<T>::InterOnLoadFailed(const Error& obj) {
    ReportFailure(AdType::Interstitial);
    if (InterCountTry >= interCountMax) return;
    if (obj) {
        Log::Error(fmt::format("{}InterOnLoadFailed {} re-trying in 3 seconds {}/{}", TAG, *obj, InterCountTry,
                               interCountMax));
        // The planned retry below goes ahead as well. Once the tries are used up the method has
        // already returned, so this error then starts nothing.
        if (*obj == kRestartError) AdsManager::Init();
    }
    ++InterCountTry;
    Tweens::DelayedCall(this, kRetrySeconds, [this] { InterLoad(); });
}

template <class T>
void AdsBase<T>::InterOnShowFailed(const Error& /*obj*/) {
    EndShow(AdType::Interstitial);
    ReportFailure(AdType::Interstitial);
    // Loads at once, without the delay and without counting as a try; only a failed load counts.
    InterLoad();
}

template <class T>
void AdsBase<T>::InterOnShowSuscess() {
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Success, interPlacemenetName, interItemId);
}

template <class T>
void AdsBase<T>::InterOnClick() {
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Click, interPlacemenetName, interItemId);
}

template <class T>
void AdsBase<T>::InterOnClose() {
    // Cleared before the answer, so that if `runningShow` is set at the end of this method, the
    // callback itself has begun a new show.
    EndShow(AdType::Interstitial);
    // An interstitial has nothing to earn, so closing it counts as success however long it was
    // watched.
    Answer(onInterShowSuccess, AdEvent::Success);
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Close, interPlacemenetName, interItemId);
    InterLoad();
    if (!runningShow) PauseApp(false);  // The answer may have started another advert.
}

template <class T>
void AdsBase<T>::OnBannerAdLoadedEvent() {
    AdsManager::SetStatus(AdType::Banner, AdEvent::Success);
}

// The member bodies are visible in this file alone, so an adapter without its line here would fail
// to link.
template class AdsBase<IronHelper>;
template class AdsBase<MaxHelper>;
template class AdsBase<AdmobHelper>;
template class AdsBase<UniAdHelper>;

}  // namespace kb
