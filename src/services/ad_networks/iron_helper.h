#pragma once

#include "services/ad_networks/ads_base.h"

namespace kb {

// The adapter over the advert mediation service.
class IronHelper final : public AdsBase<IronHelper> {
public:
    static constexpr float kRewardPollSeconds = 0.125f;

    bool bannerIsLoaded = false;

    static void Init(bool isDebug);
    // When its own kind is not ready, each of these may turn to the other.
    static void ShowRewardedDoNotWait(AdCallback onSuccess, std::string placementName, std::string itemId);
    static void ShowInterstitialDoNotWait(AdCallback onSuccess, std::string placementName, std::string itemId);
    static void DestroyBaner();

    void RewardInit() override;
    void RewardLoad() override;
    void RewardOnReady() override;
    void InterInit() override;
    void InterLoad() override;
    void InterOnReady() override;
    void InitBanner() override;
    void LoadBanner() override;
    void OnBannerAdLoadedEvent();
    void OnBannerLoadFailed(const std::string& error);

private:
    // Init may run again, and an event must still reach its handler once.
    template <class... Args, class Handler>
    void Bind(Event<Args...>& event, Handler handler) {
        event.Unsubscribe(this);
        event.Subscribe(this, handler);
    }
};

}  // namespace kb
