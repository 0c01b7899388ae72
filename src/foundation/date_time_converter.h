#pragma once

#include "engine/core/date_time.h"

namespace kb::DateTimeConverter {

// 1 January 1999 for a text that is not a date.
DateTime ToDateTime(std::string_view time);
// "mm:ss", or "hh:mm:ss" when there are hours, which count the whole days too. Empty once the time has come.
std::string ToCountDown(DateTime pointTime);

}  // namespace kb::DateTimeConverter
