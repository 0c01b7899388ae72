#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/scene_object.h"
#include "services/ad_types.h"

namespace kb {

class AdsBannerArea;
class Button;
class RectTransform;
class UIToggle;

// The one door to adverts: takes requests, keeps the advert clock, and passes every status on.
class AdsManager : public Component {
public:
    // Type, event, placement, item.
    using AdsDelegate = Event<AdType, AdEvent, std::string, std::string>;

    AdMobile adNetWork = AdMobile::IRONSOURCE;
    bool initAtStart = true;
    bool useBanner = true;
    Handle<Button> interstitialButton;
    Handle<Button> videoRewarded;
    // Its height turns `bannerHeight` into an anchor fraction.
    Handle<RectTransform> parrentTransform;
    float bannerHeight = 68;
    BannerPos bannerPos = BannerPos::BOTTOM;
    Handle<SceneObject> bannerBackground;
    Handle<UIToggle> isRemoveAds;

    // Seconds of play since the last successful advert; the result screens add to it.
    static inline float TotalTimePlay = 0;
    static inline int TotalSuccess = 0;
    static inline DateTime LastTimeShowAd;
    static inline std::vector<Handle<AdsBannerArea>> AdsBannerAreaList;
    static inline AdsDelegate OnStateChanged;
    static inline Handle<AdsManager> instance;
    static inline AdType currentType = AdType::Interstitial;
    static inline AdEvent currentEvent = AdEvent::Load;
    static inline std::string currentPlacement;
    static inline std::string currentItem;

    static void Init();
    static void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemId);
    static void ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemId);
    static void SetStatus(AdType adType, AdEvent adEvent, std::string placementName = "", std::string itemId = "");
    // Tells nothing that the message box is telling already.
    static void ShowNoticeOnFail(AdEvent result);
    // Whether the message box says that there is no connection, as it does when a video is asked for offline.
    static bool IsTellingOffline();
    static void ShowNoticeOnLoading();
    static void SetArea();
    static void DestroyBanner();

    static bool IsTimeToShowAds();
    static bool IsConnected();
    static bool InterstitialIsReady();
    static bool VideoRewaredIsReady();
    static AdMobile AdNetwork();
    static bool UseBanner();
    static bool AutoRewardToInter();
    static bool AutoInterToReward();
    static bool IsDebugMode();
    // False while no profile has been loaded.
    static bool AreAdsRemoved();

    void UpdateArea();
    void TestInterstitial();
    void TestVideoReward();

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void WhenAppPaused(bool paused) override;

private:
    void OnDataLoaded();
};

}  // namespace kb
