#pragma once

#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "services/ad_networks/advert_pause.h"
#include "services/ad_types.h"

namespace kb {

// What the adapters of all advert networks share: the open requests, the reports, the retries and the pause.
// T is the adapter, so that each network has statics of its own. It supplies ShowRewardedDoNotWait and
// ShowInterstitialDoNotWait, and is listed at the end of ads_base.cpp.
template <class T>
class AdsBase : public Component {
public:
    using Error = std::optional<std::string>;

    static inline std::string TAG = "[ADS] ";
    static inline std::string AppKeyId = "UnSupport";
    static inline std::string InterUnitId;
    static inline std::string RewardUnitId;
    static inline int InterCountTry = 0;
    static inline int RewardCountTry = 0;
    static inline int BannerCountTry = 0;
    static inline Handle<T> instance;

    std::string appIdANDROID, interIdANDROID, rewardIdANDROID;
    std::string appIdIPHONE, interIdIPHONE, rewardIdIPHONE;
    int interCountMax = 3;
    std::string interPlacemenetName = "Default";
    std::string interItemId = "Default";
    AdCallback onInterShowSuccess;
    int rewardCountMax = 3;
    std::string rewardPlacementName = "Default";
    std::string rewardItemId = "Default";
    AdCallback onRewardShowSuccess;
    AdEvent rewardEvent = AdEvent::NotAvailable;
    int bannerCountMax = 3;

    static bool InterIsReady() { return interIsReady; }
    static void SetInterIsReady(bool value) { interIsReady = value; }
    static bool RewardIsReady() { return rewardIsReady; }
    static void SetRewardIsReady(bool value) { rewardIsReady = value; }

    // These wait up to `waitAvaibale` seconds for an advert to be ready.
    static void ShowRewarded(AdCallback onSuccess, std::string placementName, std::string itemId, float waitAvaibale);
    static void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemId,
                                 float waitAvaibale);

    void WhenCreated() override;
    virtual void RewardInit() = 0;
    virtual void RewardLoad() = 0;
    virtual void RewardOnReady() = 0;
    virtual void RewardOnLoadFailed(const std::string& error, const Error& obj);
    virtual void RewardOnShowFailed(const std::string& error, const Error& obj);
    virtual void RewardOnShowSuscess(const std::optional<std::string>& obj);
    virtual void RewardOnClick(const std::optional<std::string>& obj);
    virtual void RewardOnClose();
    virtual void InterInit() = 0;
    virtual void InterLoad() = 0;
    virtual void InterOnReady() = 0;
    virtual void InterOnLoadFailed(const Error& obj);
    virtual void InterOnShowFailed(const Error& obj);
    virtual void InterOnShowSuscess();
    virtual void InterOnClick();
    virtual void InterOnClose();
    virtual void InitBanner() = 0;
    virtual void LoadBanner() = 0;

    void RewardShow(AdCallback status, const std::string& placementName, const std::string& itemId);
    void InterShow(AdCallback status, const std::string& placementName, const std::string& itemId);
    void PauseApp(bool pause);
    void RewardedOnOpened() {}
    void InterOnOpened() {}
    void OnBannerAdLoadedEvent();

    // An adapter may hide these two with its own.
    static constexpr float kRewardPollSeconds = 0.25f;
    static void LogNoRewardInstance() { LogNoInstance(); }

protected:
    static constexpr float kRetrySeconds = 3;

    static void LogNoInstance();
    // From here on, a failure is this show's own and ends its request.
    void EndShow(AdType type);

private:
    static Routine WaitToShowRewarded(AdCallback onSuccess, std::string placementName, std::string itemId,
                                      float waitAvaibale);
    static Routine WaitToShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemId,
                                          float waitAvaibale);
    void BeginShow(AdType type, const std::string& placementName, const std::string& itemId);
    void ReportFailure(AdType type);

    static inline bool interIsReady = false;
    static inline bool rewardIsReady = false;
    std::optional<AdType> runningShow;
    AdvertPause advertPause;
    Tween pauseLimit;
};

}  // namespace kb
