/*
 * Turns an event value into text: a string passes unchanged, and the other kinds go through
 * ToText.
 */
#include "sdk/event_data.h"

#include "engine/core/format.h"

namespace kb {

std::string ValueText(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return held;
            } else {
                return ToText(held);
            }
        },
        value);
}

}  // namespace kb
