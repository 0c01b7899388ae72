#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

// The advert network. Its events arrive on the main thread, never inside the call that caused them.
namespace kb::AdMediation {

enum class BannerSize { Standard };
enum class BannerPosition { Top, Bottom };

void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
void SetAdaptersDebug(bool enabled);
// Empty when the device has none.
std::string AdvertiserId();
void SetUserId(const std::string& userId);
void ValidateIntegration();
void OnApplicationPause(bool paused);
// The platform's own query.
void RequestAdvertisingIdentifier(
    std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)> onAnswer);

// Rewarded videos are fetched without being asked for.
bool IsRewardedVideoAvailable();
void ShowRewardedVideo(const std::string& placement);
inline Event<bool> OnRewardedAvailabilityChanged;
inline Event<std::string, std::string> OnRewardedLoadFailed;  // Placement, error.
inline Event<> OnRewardedOpened;
inline Event<std::string> OnRewarded;  // Placement.
inline Event<std::string> OnRewardedShowFailed;
inline Event<std::string> OnRewardedClicked;  // Placement.
inline Event<> OnRewardedClosed;

bool IsInterstitialReady();
void LoadInterstitial();
void ShowInterstitial(const std::string& placement);
inline Event<> OnInterstitialReady;
inline Event<std::string> OnInterstitialLoadFailed;
inline Event<> OnInterstitialOpened;
inline Event<> OnInterstitialShowSucceeded;
inline Event<std::string> OnInterstitialShowFailed;
inline Event<> OnInterstitialClicked;
inline Event<> OnInterstitialClosed;

void LoadBanner(BannerSize size, BannerPosition position, const std::string& placement);
// A hidden banner still loads.
void SetBannerHidden(bool hidden);
void DestroyBanner();
inline Event<> OnBannerLoaded;
inline Event<std::string> OnBannerLoadFailed;

}  // namespace kb::AdMediation
