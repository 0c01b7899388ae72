#pragma once

// The three places that record what the player does. Main thread only; every call may throw std::runtime_error.

#include <string>

#include "sdk/event_data.h"

namespace kb {

// The engine's own event log, which needs no start-up.
namespace CustomAnalytics {
void LogEvent(const std::string& name, const EventData& parameters);
}

namespace AnalyticsService {

// The service's standard events and parameters.
inline constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParameterCharacter = "character";
inline constexpr const char* kParameterLevel = "level";

// Nothing is recorded until collection is on.
void SetCollectionEnabled(bool enabled);
void LogEvent(const std::string& name, const EventData& parameters);
void SetUserProperty(const std::string& name, const std::string& value);
void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

}  // namespace AnalyticsService

namespace Attribution {
// `data` may be empty.
void SendEvent(const std::string& name, const std::string& data = "");
}  // namespace Attribution

}  // namespace kb
