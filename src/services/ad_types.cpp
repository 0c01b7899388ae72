/*
 * Turns advert kinds and events into the names used in logs and analytics, by indexing tables that
 * must keep the order of the enums.
 */
#include "services/ad_types.h"

namespace kb {

std::string ToText(AdType type) {
    constexpr const char* kNames[] = {"Interstitial", "VideoReward", "Banner"};
    return kNames[static_cast<int>(type)];
}

std::string ToText(AdEvent event) {
    constexpr const char* kNames[] = {"Fail",  "Load",   "Offer",       "Show",         "Success",      "Click",
                                      "Close", "Cancel", "NotInternet", "NotAvailable", "NotTimeToShow"};
    // Fail is -1, so the subtraction moves it to index 0; Load, which is 0, becomes 1.
    return kNames[static_cast<int>(event) - static_cast<int>(AdEvent::Fail)];
}

}  // namespace kb
