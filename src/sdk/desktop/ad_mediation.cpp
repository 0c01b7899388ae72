/*
 * Plays house adverts on a desktop behind the AdMediation functions. Their state is one Network
 * record taken from the current scene, and answers go through StandIn::AnswerLater, so events
 * follow the call instead of interrupting it. Init starts FetchVideos, which then keeps
 * rescheduling itself; interstitials and banners load on request. Rewarded videos and
 * interstitials share Show, and `showing` keeps a second one from opening over the first.
 */
#include "sdk/ad_mediation.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "sdk/desktop/advert_card.h"
#include "sdk/desktop/stand_in.h"

namespace kb::AdMediation {
namespace {

constexpr float kLoadSeconds = 0.25f;
// After a fetch of videos that fails, the next waits this long, twice as long after each further failure, up to the
// longest.
constexpr float kFirstRefetchSeconds = 4;
constexpr float kLongestRefetchSeconds = 32;
constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 2;
// When the setting "adverts" is "closeEarly".
constexpr float kEarlyCloseSeconds = 1;

// House adverts. The setting "adverts" says how they behave.
struct Network {
    bool initialized = false;
    bool debug = false;
    bool rewardedLoaded = false;
    bool interstitialLoaded = false;
    // True from the moment Show accepts an advert until its card closes.
    bool showing = false;
    // The wait after the next failed fetch, not the last one.
    float refetchSeconds = kFirstRefetchSeconds;
    // Lets a load that is still under way notice that DestroyBanner was called meanwhile.
    bool bannerWanted = false;
    bool bannerHidden = false;
    // Numbers the adverts of both kinds from 0, as the card's edition.
    int shown = 0;
    Handle<SceneObject> banner;
};

Network& TheNetwork() { return Scene::Current().Service<Network>(); }
// The setting is read again at each call, so no mode is remembered here.
bool ModeIs(std::string_view mode) { return Settings::GetString("adverts") == mode; }

// Empty when adverts can be had.
std::string LoadError() {
    if (!TheNetwork().initialized) return "not initialised";
    if (!Device::IsOnline()) return "no internet connection";
    return ModeIs("nofill") ? "no adverts to show" : "";
}

void Trace(std::string_view line) {
    if (TheNetwork().debug) Log::Info(fmt::format("[House adverts] {}", line));
}

// Keeps one video in hand for as long as there are any. A fetch that fails says why, and the next waits longer.
void FetchVideos() {
    Network& network = TheNetwork();
    const std::string error = LoadError();
    // While an advert plays there is no video to offer, yet that is no error: the fetch repeats at
    // the normal pace and finds one again after the card has closed.
    const bool available = error.empty() && !network.showing;
    // Listeners hear of changes only, not of every fetch.
    if (std::exchange(network.rewardedLoaded, available) != available) OnRewardedAvailabilityChanged.Raise(available);
    if (error.empty()) {
        network.refetchSeconds = kFirstRefetchSeconds;
        return StandIn::AnswerLater(FetchVideos, kLoadSeconds);
    }
    OnRewardedLoadFailed.Raise("", error);
    StandIn::AnswerLater(FetchVideos, network.refetchSeconds);
    // Doubled after use, so failures in a row wait 4, 8, 16, 32 and again 32 seconds. One success
    // goes back to 4.
    network.refetchSeconds = std::min(network.refetchSeconds * 2, kLongestRefetchSeconds);
}

void Show(bool ready, const Event<std::string>& onFailed, AdvertCard::Options options, Action onOpened) {
    Network& network = TheNetwork();
    if (!ready || ModeIs("fail")) {
        // `onFailed` is held by reference until the answer runs, so it must be an object that
        // lasts, like the global events that both callers pass. In "fail" mode adverts load as
        // usual and fail only here.
        return StandIn::AnswerLater([&onFailed] { onFailed.Raise("the advert could not be shown"); });
    }
    // Set at once, before the opened event arrives, so another request in between is refused.
    network.showing = true;
    options.edition = network.shown++;
    if (ModeIs("closeEarly")) options.closesAfter = kEarlyCloseSeconds;
    // Wraps the caller's handler, which is moved into the lambda before the lambda takes its
    // place. The flag falls first, so a listener that asks for the next advert on closing is not
    // refused because of this one.
    options.onClosed = [onClosed = std::move(options.onClosed)] {
        TheNetwork().showing = false;
        onClosed();
    };
    AdvertCard::Show(std::move(options));
    StandIn::AnswerLater(std::move(onOpened));
}

}  // namespace

void Init(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) {
    // If this throws, `initialized` stays false and loads keep failing with "not initialised".
    StandIn::ThrowIfToldToFail("adverts");
    // A second call must not start a second fetch cycle beside the first.
    if (std::exchange(TheNetwork().initialized, true)) return;
    if (std::ranges::count(adUnits, "rewardedvideo") > 0) StandIn::AnswerLater(FetchVideos, kLoadSeconds);
}

void SetAdaptersDebug(bool enabled) { TheNetwork().debug = enabled; }
// A desktop has no advertising id, and house adverts have no use for a user's.
std::string AdvertiserId() { return ""; }
void SetUserId(const std::string& /*userId*/) { Trace("User set"); }
void ValidateIntegration() { Trace("Integration verified, mode " + Settings::GetString("adverts")); }
void OnApplicationPause(bool paused) { Trace(paused ? "Paused" : "Resumed"); }

void RequestAdvertisingIdentifier(std::function<void(const std::string&, bool, const std::string&)> onAnswer) {
    StandIn::AnswerLater([onAnswer = std::move(onAnswer)] { onAnswer(AdvertiserId(), false, ""); });
}

// The flag dates from the last fetch, so the connection and the mode are checked again at the
// moment of asking.
bool IsRewardedVideoAvailable() { return TheNetwork().rewardedLoaded && !TheNetwork().showing && LoadError().empty(); }

void ShowRewardedVideo(const std::string& placement) {
    Show(IsRewardedVideoAvailable(), OnRewardedShowFailed,
         {.seconds = kRewardedSeconds,
          .rewarded = true,
          .onFinished = [placement] { OnRewarded.Raise(placement); },
          .onClicked = [placement] { OnRewardedClicked.Raise(placement); },
          .onClosed = [] { OnRewardedClosed.Raise(); }},
         [] { OnRewardedOpened.Raise(); });
}

bool IsInterstitialReady() { return TheNetwork().interstitialLoaded && !TheNetwork().showing && LoadError().empty(); }

// The error is looked up when the answer is due, so going offline within that quarter second
// counts. Unlike videos, a failed load is not repeated by itself.
void LoadInterstitial() {
    StandIn::AnswerLater(
        [] {
            if (const std::string error = LoadError(); !error.empty()) return OnInterstitialLoadFailed.Raise(error);
            TheNetwork().interstitialLoaded = true;
            OnInterstitialReady.Raise();
        },
        kLoadSeconds);
}

void ShowInterstitial(const std::string& /*placement*/) {
    const bool ready = IsInterstitialReady();
    // Read before it is cleared, since readiness depends on this flag. An attempt uses up the
    // interstitial even if it fails, and LoadInterstitial must be called again.
    TheNetwork().interstitialLoaded = false;
    Show(ready, OnInterstitialShowFailed,
         {.seconds = kInterstitialSeconds,
          .onClicked = [] { OnInterstitialClicked.Raise(); },
          .onClosed = [] { OnInterstitialClosed.Raise(); }},
         [] {
             OnInterstitialOpened.Raise();
             OnInterstitialShowSucceeded.Raise();
         });
}

void LoadBanner(BannerSize /*size*/, BannerPosition position, const std::string& /*placement*/) {
    TheNetwork().bannerWanted = true;
    StandIn::AnswerLater(
        [position] {
            Network& network = TheNetwork();
            // DestroyBanner came before the answer: no banner is made and no event is raised.
            if (!network.bannerWanted) return;
            if (const std::string error = LoadError(); !error.empty()) return OnBannerLoadFailed.Raise(error);
            // A banner that exists is reused where it stands; another `position` takes effect only
            // after DestroyBanner.
            if (!network.banner) network.banner = ShowHouseBanner(position == BannerPosition::Top);
            network.banner->SetActive(!network.bannerHidden);
            OnBannerLoaded.Raise();
        },
        kLoadSeconds);
}

void SetBannerHidden(bool hidden) {
    Network& network = TheNetwork();
    // Remembered even without a banner, so one that loads later starts hidden. DestroyBanner does
    // not reset it.
    network.bannerHidden = hidden;
    if (network.banner) network.banner->SetActive(!hidden);
}

void DestroyBanner() {
    Network& network = TheNetwork();
    network.bannerWanted = false;
    // The handle is emptied as the object goes, so the next load builds a new banner.
    if (network.banner) std::exchange(network.banner, {})->Destroy();
}

}  // namespace kb::AdMediation
