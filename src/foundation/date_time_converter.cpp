/*
 * Reads dates from text with a fixed fallback, and writes the time left until a moment.
 */
#include "foundation/date_time_converter.h"

#include <fmt/core.h>

namespace kb::DateTimeConverter {

DateTime ToDateTime(std::string_view time) { return DateTime::Parse(time).value_or(DateTime::From(1999, 1, 1)); }

std::string ToCountDown(DateTime pointTime) {
    const TimeSpan remaining = pointTime - WallClock::Now();
    if (remaining.ticks <= 0) return {};
    // Whole days fold into the hours: 1 day, 2 hours and 5 minutes show as 26:05:00.
    const int hours = remaining.Days() * 24 + remaining.Hours();
    if (hours == 0) return remaining.ToText("mm:ss");
    return fmt::format("{:02}:{}", hours, remaining.ToText("mm:ss"));
}

}  // namespace kb::DateTimeConverter
