#include "foundation/date_time_converter.h"

namespace kb::DateTimeConverter {

DateTime ToDateTime(std::string_view time) { return DateTime::Parse(time).value_or(DateTime::From(1999, 1, 1)); }

std::string ToCountDown(DateTime pointTime) {
    const TimeSpan remaining = pointTime - WallClock::Now();
    if (remaining.ticks <= 0) return {};
    return remaining.ToText(remaining.Hours() == 0 ? "mm:ss" : "hh:mm:ss");
}

}  // namespace kb::DateTimeConverter
