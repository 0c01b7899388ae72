/*
 * Answers advert requests without contacting any network. The template supplies the refusals and
 * empty load steps, and each concrete adapter sets its own log prefix in Init. MaxHelper also
 * replaces the refusals with its own. Of the load steps, the banner's alone has an effect: it
 * reports a status to AdsManager.
 */
#pragma once

#include "foundation/debug_mode.h"
#include "services/ad_networks/ads_base.h"
#include "services/ads_manager.h"

namespace kb {

// An adapter with no network behind it: nothing is ever ready, so every request waits in full and is then refused.
template <class T>
class InactiveAdapter : public AdsBase<T> {
public:
    // Being static, this is replaced by hiding and not by overriding, so a call made through the
    // template's own name would miss the version in MaxHelper.
    static void ShowRewardedDoNotWait(const AdCallback& onSuccess, const std::string& /*placementName*/,
                                      const std::string& /*itemId*/) {
        // The callback is the whole answer. No status goes to AdsManager, so listeners of
        // OnStateChanged hear nothing from here.
        CallIfSet(onSuccess, AdEvent::NotAvailable);
    }
    static void ShowInterstitialDoNotWait(const AdCallback& onSuccess, const std::string& /*placementName*/,
                                          const std::string& /*itemId*/) {
        CallIfSet(onSuccess, AdEvent::NotAvailable);
    }
    static void DestroyBanner() {}

    void RewardInit() override {}
    void RewardLoad() override {}
    void RewardOnReady() override {}
    void InterInit() override {}
    void InterLoad() override {}
    void InterOnReady() override {}
    void InitBanner() override {
        if (!AdsManager::AreAdsRemoved()) LoadBanner();
    }
    // Sets the status and fetches nothing, so no later banner status follows from this class.
    void LoadBanner() override { AdsManager::SetStatus(AdType::Banner, AdEvent::Load); }
};

class MaxHelper final : public InactiveAdapter<MaxHelper> {
public:
    static void Init(bool /*isDebug*/) { TAG = "[MAX] "; }
    static void ShowRewardedDoNotWait(const AdCallback& onSuccess, const std::string& /*placementName*/,
                                      const std::string& /*itemId*/) {
        if (!instance) LogNoInstance();
        // The two answers lead to different notices in AdsManager::ShowNoticeOnFail: Fail says
        // something went wrong, NotAvailable says the video is not ready.
        CallIfSet(onSuccess, instance ? AdEvent::Fail : AdEvent::NotAvailable);
    }
    static void ShowInterstitialDoNotWait(const AdCallback& onSuccess, const std::string& /*placementName*/,
                                          const std::string& /*itemId*/) {
        if (!instance) LogNoInstance();
        CallIfSet(onSuccess, AdEvent::Fail);
    }
};

class AdmobHelper final : public InactiveAdapter<AdmobHelper> {
public:
    static void Init(bool /*isDebug*/) { TAG = "[ADMOB] "; }
    static void LogNoRewardInstance() { DebugMode::LogError(TAG + "instance NULL"); }
};

class UniAdHelper final : public InactiveAdapter<UniAdHelper> {
public:
    static void Init(bool /*isDebug*/) { TAG = "[UNIAD] "; }
};

}  // namespace kb
