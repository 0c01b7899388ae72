#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kb {

using EventValue = std::variant<std::string, bool, int, std::int64_t, float>;
// The parameters of an analytics event, in order; empty for none.
using EventData = std::vector<std::pair<std::string, EventValue>>;

std::string ValueText(const EventValue& value);

}  // namespace kb
