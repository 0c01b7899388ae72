/*
 * Passes advert requests to AdMediation and routes the service's events to handlers on the
 * instance. Init sets up the service, then binds the handlers and starts the first load of each
 * kind. A show request reads readiness from the service again, and then shows the advert, turns to
 * the other kind, or refuses and starts a new load. Banners run apart from this, with a loaded
 * flag and a limited number of retries.
 */
#include "services/ad_networks/iron_helper.h"

#include "engine/core/attempt.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "sdk/ad_mediation.h"
#include "services/ads_manager.h"
#include "services/masked.h"

namespace kb {

void IronHelper::Init(bool isDebug) {
    TAG = "[IRON] ";
    // Without an instance there is nothing to bind handlers to, so the service is not started at
    // all.
    if (!instance) return LogNoInstance();
    Attempt(TAG + "Init: ", [isDebug] {
        AdMediation::RequestAdvertisingIdentifier([](const std::string& id, bool tracking, const std::string& error) {
            Log::Info(fmt::format("{}advertisingId {} {} {}", TAG, Masked(id), ToText(tracking), error));
        });
        AdMediation::Init(AppKeyId, {"rewardedvideo", "interstitial", "banner"});
        AdMediation::SetAdaptersDebug(isDebug);
        const std::string advertiserId = AdMediation::AdvertiserId();
        // The user id falls back to the device id when the service gives no advertiser id, so the
        // two ids logged below can be the same.
        AdMediation::SetUserId(advertiserId.empty() ? Device::UniqueId() : advertiserId);
        if (isDebug) AdMediation::ValidateIntegration();
        Log::Info(fmt::format("{}Init: {} - UserId: {} AdvertiserId: {}", TAG, Masked(AppKeyId),
                              Masked(Device::UniqueId()), Masked(advertiserId)));
        // These come after AdMediation::Init because each of them may start a load straight away.
        instance->RewardInit();
        instance->InterInit();
        if (AdsManager::UseBanner()) instance->InitBanner();
    });
}

void IronHelper::RewardInit() {
    Bind(AdMediation::OnRewardedAvailabilityChanged, &IronHelper::RewardOnReady);
    Bind(AdMediation::OnRewardedLoadFailed, &IronHelper::RewardOnLoadFailed);
    Bind(AdMediation::OnRewardedOpened, &IronHelper::RewardedOnOpened);
    Bind(AdMediation::OnRewarded, &IronHelper::RewardOnShowSuscess);
    // A failed show first ends the show that RewardShow began, then takes the same path as a
    // failed load.
    Bind(AdMediation::OnRewardedShowFailed, [this](const std::string& error) {
        EndShow(AdType::VideoReward);
        RewardOnLoadFailed("", error);
    });
    Bind(AdMediation::OnRewardedClicked, &IronHelper::RewardOnClick);
    Bind(AdMediation::OnRewardedClosed, &IronHelper::RewardOnClose);
    Log::Info(TAG + "RewardInit");
    // Loading starts after all the handlers are bound, so an event raised by the load finds its
    // handler in place.
    RewardLoad();
}

void IronHelper::RewardLoad() {
    // Offline, the status becomes NotInternet and the ready flag keeps its old value.
    if (!AdsManager::IsConnected()) return AdsManager::SetStatus(AdType::VideoReward, AdEvent::NotInternet);
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::Load);
    // This only asks whether a video is available and requests no fetch, unlike InterLoad. A flag
    // that is already true is left alone.
    if (!RewardIsReady()) SetRewardIsReady(AdMediation::IsRewardedVideoAvailable());
}

void IronHelper::RewardOnReady() {
    SetRewardIsReady(AdMediation::IsRewardedVideoAvailable());
    RewardCountTry = 0;
    Log::Info(TAG + "RewardOnReady " + ToText(RewardIsReady()));
}

void IronHelper::ShowRewardedDoNotWait(AdCallback onSuccess, std::string placementName, std::string itemId) {
    if (!instance) {
        CallIfSet(onSuccess, AdEvent::Fail);
        return LogNoInstance();
    }
    // The stored flag may be out of date by now, so the service is asked again before the choice
    // is made.
    SetRewardIsReady(AdMediation::IsRewardedVideoAvailable());
    if (RewardIsReady()) {
        Log::Info(TAG + "ShowRewarded -> Ready");
        // The callback is handed over before the service is told to show, so events raised during
        // the show come after it.
        instance->RewardShow(onSuccess, placementName, itemId);
        return AdMediation::ShowRewardedVideo(RewardUnitId);
    }
    Log::Warning(TAG + "ShowRewarded -> Not Ready -> AutoSwitch: " + ToText(AdsManager::AutoRewardToInter()));
    // The other kind is tried only if the service reports it ready. It then takes its own ready
    // path, which keeps the two methods from passing one request back and forth.
    if (AdsManager::AutoRewardToInter() && AdMediation::IsInterstitialReady()) {
        return ShowInterstitialDoNotWait(onSuccess, placementName, itemId);
    }
    AdsManager::SetStatus(AdType::VideoReward, AdEvent::NotAvailable, placementName, itemId);
    CallIfSet(onSuccess, AdEvent::NotAvailable);
    RewardCountTry = 0;
    // The refusal is followed by a new load for the next request. Its Load status replaces
    // NotAvailable as the current one and clears the placement and item.
    instance->RewardLoad();
}

void IronHelper::InterInit() {
    // Removing adverts stops interstitials before anything is bound. RewardInit has no such check,
    // so rewarded videos stay on offer.
    if (AdsManager::AreAdsRemoved()) return;
    Bind(AdMediation::OnInterstitialReady, &IronHelper::InterOnReady);
    Bind(AdMediation::OnInterstitialLoadFailed, &IronHelper::InterOnLoadFailed);
    Bind(AdMediation::OnInterstitialShowSucceeded, &IronHelper::InterOnShowSuscess);
    Bind(AdMediation::OnInterstitialShowFailed, [this](const std::string& error) {
        EndShow(AdType::Interstitial);
        InterOnLoadFailed(error);
    });
    Bind(AdMediation::OnInterstitialClicked, &IronHelper::InterOnClick);
    Bind(AdMediation::OnInterstitialClosed, &IronHelper::InterOnClose);
    Bind(AdMediation::OnInterstitialOpened, &IronHelper::InterOnOpened);
    Log::Info(TAG + "InterInit");
    InterLoad();
}

void IronHelper::InterLoad() {
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::Load);
    SetInterIsReady(AdMediation::IsInterstitialReady());
    // An interstitial has to be requested explicitly, and the request is skipped while one is
    // waiting to be shown.
    if (!InterIsReady()) AdMediation::LoadInterstitial();
}

void IronHelper::InterOnReady() {
    SetInterIsReady(AdMediation::IsInterstitialReady());
    InterCountTry = 0;
    Log::Info(TAG + "InterOnReady " + ToText(InterIsReady()));
}

void IronHelper::ShowInterstitialDoNotWait(AdCallback onSuccess, std::string placementName, std::string itemId) {
    if (!instance) {
        CallIfSet(onSuccess, AdEvent::Fail);
        return LogNoInstance();
    }
    SetInterIsReady(AdMediation::IsInterstitialReady());
    if (InterIsReady()) {
        Log::Info(TAG + "ShowInterstitial -> Ready");
        instance->InterShow(onSuccess, placementName, itemId);
        return AdMediation::ShowInterstitial(InterUnitId);
    }
    Log::Warning(TAG + "ShowInterstitial -> Not Ready -> AutoSwitch: " + ToText(AdsManager::AutoInterToReward()));
    // The mirror of the switch in ShowRewardedDoNotWait. Each direction has its own setting, so
    // one can be on without the other.
    if (AdsManager::AutoInterToReward() && AdMediation::IsRewardedVideoAvailable()) {
        return ShowRewardedDoNotWait(onSuccess, placementName, itemId);
    }
    AdsManager::SetStatus(AdType::Interstitial, AdEvent::NotAvailable, placementName, itemId);
    CallIfSet(onSuccess, AdEvent::NotAvailable);
    InterCountTry = 0;
    instance->InterLoad();
}

void IronHelper::InitBanner() {
    if (AdsManager::AreAdsRemoved()) return;
    Bind(AdMediation::OnBannerLoadFailed, &IronHelper::OnBannerLoadFailed);
    Bind(AdMediation::OnBannerLoaded, &IronHelper::OnBannerAdLoadedEvent);
    LoadBanner();
}

void IronHelper::LoadBanner() {
    // A retry can come after the adverts have been removed.
    if (bannerIsLoaded || AdsManager::AreAdsRemoved()) return;
    AdsManager::SetStatus(AdType::Banner, AdEvent::Load);
    AdMediation::LoadBanner(AdMediation::BannerSize::Standard, AdMediation::BannerPosition::Bottom, "Default");
}

void IronHelper::OnBannerAdLoadedEvent() {
    AdsBase::OnBannerAdLoadedEvent();
    // From here on LoadBanner returns at once, so a second banner is not requested over the first.
    bannerIsLoaded = true;
}

void IronHelper::OnBannerLoadFailed(const std::string& /*error*/) {
    bannerIsLoaded = false;
    // The check comes before the increment. Counting from 0 with a maximum of 3, failures at 0, 1
    // and 2 each schedule a retry, and the next one is dropped without a log line.
    if (BannerCountTry >= bannerCountMax) return;
    Log::Error(
        fmt::format("{}OnBannerLoadFailed re-trying in 3 seconds count {}/{}", TAG, BannerCountTry, bannerCountMax));
    ++BannerCountTry;
    Tweens::DelayedCall(this, kRetrySeconds, [this] { LoadBanner(); });
}

void IronHelper::DestroyBaner() { AdMediation::DestroyBanner(); }

}  // namespace kb
