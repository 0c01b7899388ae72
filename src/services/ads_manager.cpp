/*
 * Decides whether an advert may be shown, sends the request to the chosen network's adapter and
 * records what becomes of it. Requests pass a chain of checks, and each refusal still answers the
 * callback. Adapters report back through SetStatus, which updates the shared advert clock and
 * success count before telling listeners. IsTimeToShowAds reads that clock for the next
 * interstitial, so a finished advert delays the following one. The same class sizes the banner
 * areas and removes the banner when the profile says adverts are off.
 */
#include "services/ads_manager.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/core/attempt.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "foundation/debug_mode.h"
#include "match/game_state_manager.h"
#include "sdk/ad_mediation.h"
#include "services/ad_networks/inactive_adapters.h"
#include "services/ad_networks/iron_helper.h"
#include "services/ads_banner_area.h"
#include "services/attribution.h"
#include "ui/popup_mes.h"
#include "ui/ui_toast.h"
#include "ui/ui_toggle.h"

namespace kb {
namespace {

// Serves both as the title of the message box and as the text IsTellingOffline looks for, so the
// two must stay the same string.
constexpr const char* kConnectionError = "Connection Error";

const ResetWithScene reset(AdsManager::TotalTimePlay, AdsManager::TotalSuccess, AdsManager::LastTimeShowAd,
                           AdsManager::AdsBannerAreaList, AdsManager::currentType, AdsManager::currentEvent,
                           AdsManager::currentPlacement, AdsManager::currentItem);

bool HasInstanceOrLog() {
    if (!AdsManager::instance) Log::Error("[AdsManager] NULL");
    return static_cast<bool>(AdsManager::instance);
}

// The editor answers Success without going through SetStatus, so the advert clock, TotalSuccess
// and the analytics do not change.
void SucceedInEditor(const AdCallback& onSuccess, const std::string& placementName) {
    if (placementName.empty()) Log::Warning("placementName IsNullOrEmpty");
    CallIfSet(onSuccess, AdEvent::Success);
}

// Gets the test buttons past both time checks: the old date satisfies the gap since the last
// advert, and the large play time satisfies the threshold. A profile with adverts removed still
// refuses an interstitial.
void MakeAdvertDue() {
    AdsManager::LastTimeShowAd = DateTime::From(1999, 1, 1);
    AdsManager::TotalTimePlay = 9999;
}

}  // namespace

void AdsManager::WhenCreated() {
    instance = this;
    // The toggle's value is ignored, because UpdateArea reads the removal state from the profile.
    if (isRemoveAds) isRemoveAds->OnChangedAction(this, [this](bool) { UpdateArea(); });
    DataManager::OnLoaded.Subscribe(this, &AdsManager::OnDataLoaded);
}

void AdsManager::BeforeFirstFrame() {
    if (interstitialButton) interstitialButton->onClick.Subscribe(this, &AdsManager::TestInterstitial);
    if (videoRewarded) videoRewarded->onClick.Subscribe(this, &AdsManager::TestVideoReward);
    if (initAtStart) Init();
}

void AdsManager::OnDataLoaded() {
    // Init is called either here or in BeforeFirstFrame, depending on initAtStart. When it runs
    // first, a profile may not be there yet and adverts count as not removed. The UpdateArea below
    // then corrects the layout and takes down the banner.
    if (!initAtStart) Init();
    UpdateArea();
}

void AdsManager::WhenAppPaused(bool paused) { AdMediation::OnApplicationPause(paused); }

void AdsManager::Init() {
    if (!HasInstanceOrLog()) return;
    switch (AdNetwork()) {
        case AdMobile::ADMOD:
            return Log::Error("Admob.Init(); Not implement!!");
        case AdMobile::IRONSOURCE:
            return IronHelper::Init(IsDebugMode());
        case AdMobile::MAX:
            return MaxHelper::Init(IsDebugMode());
    }
}

bool AdsManager::IsTimeToShowAds() {
    const auto user = DataManager::UserData();
    const auto config = DataManager::GameConfig();
    // Without a profile or configuration there is nothing to measure against, so the answer is no.
    if (!user || !config) return false;
    if (AreAdsRemoved()) {
        Log::Info(
            fmt::format("limitedDateTime: {} isRemovedAds: {}", user->limitedDateTime(), ToText(user->isRemovedAds())));
        return false;
    }
    // The first gate is real time since the last success, and the exact second still refuses. With
    // timePlayToShowAds at 60 and a success at 12:00:00, a request at 12:01:00 is too early.
    if (LastTimeShowAd.AddSeconds(config->timePlayToShowAds) >= WallClock::Now()) {
        Log::Info("Not time to show Ads!");
        return false;
    }
    // Wide, because both settings can come from the remote configuration.
    const std::int64_t shown = std::min(TotalSuccess, 2);
    // The threshold moves with the first two successes and then stays put. With settings of 60 and
    // 15 it is 60 after none, 75 after one and 90 after two or more.
    const auto threshold = static_cast<float>(config->timePlayToShowAds + config->timePlayRedueToShowAds * shown);
    DebugMode::Log(fmt::format("totalTimePlay: {} timePlayToShowAds: {} showSuscess: {}",
                               FormatNumber(TotalTimePlay, "#0.0"), ToText(threshold), shown));
    // The second gate is time played, in whole seconds: 59.9 counts as 59 and misses a threshold
    // of 60. A completed match skips this gate but not the one above.
    return GameStateManager::CurrentState() == GameState::Complete || std::floor(TotalTimePlay) >= threshold;
}

void AdsManager::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemId) {
    if (!HasInstanceOrLog()) return CallIfSet(onSuccess, AdEvent::NotAvailable);
    // Timing is tested ahead of the editor shortcut, so the editor follows the same advert rhythm
    // rules as a device.
    if (!IsTimeToShowAds()) return CallIfSet(onSuccess, AdEvent::NotTimeToShow);
    if (Device::IsEditor()) return SucceedInEditor(onSuccess, placementName);
    // An interstitial must be ready beforehand. ShowVideoReward makes no such check and leaves the
    // matter to the adapter.
    if (!InterstitialIsReady()) {
        CallIfSet(onSuccess, AdEvent::NotAvailable);
        return SetStatus(AdType::Interstitial, AdEvent::NotAvailable, placementName, itemId);
    }
    ShowNoticeOnLoading();
    switch (AdNetwork()) {
        case AdMobile::IRONSOURCE:
            return IronHelper::ShowInterstitial(onSuccess, placementName, itemId, 1);
        case AdMobile::MAX:
            return MaxHelper::ShowInterstitial(onSuccess, placementName, itemId, 1);
        case AdMobile::ADMOD:
            Log::Error("AdmobInterstitial.Show(onSuccess, placementName); Not implement!!");
    }
    CallIfSet(onSuccess, AdEvent::NotAvailable);
}

void AdsManager::ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemId) {
    if (!HasInstanceOrLog()) return CallIfSet(onSuccess, AdEvent::NotAvailable);
    // The connection is tested before the editor shortcut, so the offline message can be tried in
    // the editor too.
    if (!IsConnected()) {
        PopupMes::Show(kConnectionError,
                       "Failed to connect to server. Please check your internet connection and try again!", "Okie", {},
                       "Cancel", {}, true);
        SetStatus(AdType::VideoReward, AdEvent::NotInternet, placementName, itemId);
        return CallIfSet(onSuccess, AdEvent::NotInternet);
    }
    if (Device::IsEditor()) return SucceedInEditor(onSuccess, placementName);
    ShowNoticeOnLoading();
    switch (AdNetwork()) {
        case AdMobile::IRONSOURCE:
            return IronHelper::ShowRewarded(onSuccess, placementName, itemId, 2.5f);
        case AdMobile::MAX:
            return MaxHelper::ShowRewarded(onSuccess, placementName, itemId, 3);
        case AdMobile::ADMOD:
            Log::Error("AdmobVideoReward.Show(onSuccess, placement);  Not implement!!");
    }
    // The ADMOD case ends up here after its log line, and this call keeps its request from going
    // unanswered.
    CallIfSet(onSuccess, AdEvent::NotAvailable);
}

void AdsManager::SetStatus(AdType adType, AdEvent adEvent, std::string placementName, std::string itemId) {
    if (!instance) return;
    // The current values are stored before the event is raised, so a listener that reads them sees
    // the status it is being told about.
    currentType = adType;
    currentEvent = adEvent;
    currentPlacement = placementName;
    currentItem = itemId;
    // Success of any kind restarts both gates of IsTimeToShowAds. A rewarded video therefore also
    // puts off the next interstitial.
    if (adEvent == AdEvent::Success) {
        TotalTimePlay = 0;
        LastTimeShowAd = WallClock::Now();
        ++TotalSuccess;
    }
    // Only Show marks the game as busy; whatever status comes next, of any kind, clears the mark.
    GameStateManager::isBusy = adEvent == AdEvent::Show;
    KochavaHelper::SendEvent(adType, adEvent);
    OnStateChanged.Raise(adType, adEvent, placementName, itemId);
    DebugMode::Log(fmt::format("{} {} {} {}", ToText(adType), ToText(adEvent), placementName, itemId));
}

bool AdsManager::IsTellingOffline() { return PopupMes::Tells(kConnectionError); }

void AdsManager::ShowNoticeOnFail(AdEvent result) {
    // The message box opened by ShowVideoReward already explains this, so a toast would say it
    // twice.
    if (result == AdEvent::NotInternet && IsTellingOffline()) return;
    Attempt([result] {
        // Other results, such as Cancel or NotTimeToShow, produce no toast.
        if (result == AdEvent::Fail) UIToast::ShowError("Something wrong, please try again...!");
        if (result == AdEvent::NotAvailable) UIToast::ShowError("Video not ready, please try again...!");
        if (result == AdEvent::NotInternet) UIToast::ShowError("Please check your internet connection...!");
    });
}

void AdsManager::ShowNoticeOnLoading() {
    Attempt([] { UIToast::ShowLoading("Time to show ads... please wait!", 3); });
}

void AdsManager::SetArea() {
    if (instance) instance->UpdateArea();
}

void AdsManager::UpdateArea() {
    const bool removed = AreAdsRemoved();
    if (parrentTransform) {
        if (bannerBackground) bannerBackground->SetActive(!removed);
        // The height is a divisor, so a rectangle that has no size yet leaves the areas as they
        // are. A banner of 68 in a height of 1360 gives a fraction of 0.05.
        if (const float height = parrentTransform->Height(); height > 0) {
            // Empty handles have to go before the loop, which uses each one without a check.
            EraseEmpty(AdsBannerAreaList);
            for (const auto& area : AdsBannerAreaList) {
                area->SetArea(bannerHeight / height, removed ? BannerPos::NONE : bannerPos);
            }
        }
    }
    // Outside the rectangle check, so the banner goes even where no reference rectangle is set. It
    // can run many times, since each area that is enabled calls SetArea.
    if (removed) DestroyBanner();
}

void AdsManager::DestroyBanner() {
    if (!instance) return;
    switch (AdNetwork()) {
        case AdMobile::ADMOD:
            return Log::Error("Admob DestroyBanner  Not implement!!");
        case AdMobile::IRONSOURCE:
            return IronHelper::DestroyBaner();
        case AdMobile::MAX:
            return MaxHelper::DestroyBanner();
    }
}

bool AdsManager::InterstitialIsReady() {
    if (Device::IsEditor()) return true;
    if (AdNetwork() == AdMobile::IRONSOURCE) return IronHelper::InterIsReady();
    // ADMOD is never ready. That is also the answer without an instance, because AdNetwork then
    // returns ADMOD.
    return AdNetwork() == AdMobile::MAX && MaxHelper::InterIsReady();
}

bool AdsManager::VideoRewaredIsReady() {
    if (Device::IsEditor()) return true;
    if (AdNetwork() == AdMobile::IRONSOURCE) return IronHelper::RewardIsReady();
    return AdNetwork() == AdMobile::MAX && MaxHelper::RewardIsReady();
}

bool AdsManager::IsConnected() { return Device::IsOnline(); }
AdMobile AdsManager::AdNetwork() { return instance ? instance->adNetWork : AdMobile::ADMOD; }
bool AdsManager::UseBanner() { return instance && instance->useBanner; }
bool AdsManager::IsDebugMode() { return DebugMode::isDebugMode; }

bool AdsManager::AutoRewardToInter() {
    const auto config = DataManager::GameConfig();
    // Only the value 1 turns the switch on; a missing configuration counts as off.
    return config && config->autoRewardToInter == 1;
}

bool AdsManager::AutoInterToReward() {
    const auto config = DataManager::GameConfig();
    return config && config->autoInterToReward == 1;
}

bool AdsManager::AreAdsRemoved() {
    const auto user = DataManager::UserData();
    // Removal can be permanent or last until a time stored in ticks. The timed kind ends by itself
    // once the clock reaches that value, with no change to the profile.
    return user && (user->isRemovedAds() || user->limitedDateTime() > WallClock::Now().ticks);
}

void AdsManager::TestInterstitial() {
    MakeAdvertDue();
    ShowInterstitial([](AdEvent result) { Log::Info("Test Interstitial: " + ToText(result)); }, "TestInterstitialName",
                     "TestInterstitialId");
}

void AdsManager::TestVideoReward() {
    MakeAdvertDue();
    ShowVideoReward([](AdEvent result) { Log::Info("Test VideoReward: " + ToText(result)); }, "TestVideoRewardName",
                    "TestVideoRewardId");
}

}  // namespace kb
