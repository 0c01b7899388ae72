#pragma once

#include <functional>
#include <string>

namespace kb {

enum class AdType { Interstitial, VideoReward, Banner };

enum class AdEvent {
    Fail = -1,
    Load,
    Offer,
    Show,
    Success,
    Click,
    Close,
    Cancel,  // The answer to a video that was closed before its reward.
    NotInternet,
    NotAvailable,
    NotTimeToShow
};

enum class AdMobile { ADMOD, IRONSOURCE, MAX };
enum class BannerPos { NONE, TOP, BOTTOM };

// Answers an advert request, exactly once. It may come seconds later, so capture handles, not pointers.
using AdCallback = std::function<void(AdEvent)>;

std::string ToText(AdType type);
std::string ToText(AdEvent event);

}  // namespace kb
