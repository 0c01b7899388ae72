#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace kb::Counter {

// The most that a counter of the save holds, by its type. A whole number stops well short of its type's most, so that
// what one match or one press adds to a counter read from any file still fits before it is held again; past 2^24 a
// float no longer counts in ones, and past 2^53 a double.
template <class Number>
constexpr Number Most() {
    if constexpr (std::is_same_v<Number, int>) {
        return 2'000'000'000;
    } else if constexpr (std::is_same_v<Number, std::int64_t>) {
        return 9'000'000'000'000'000'000;
    } else if constexpr (std::is_same_v<Number, float>) {
        return 16'777'216.0f;
    } else {
        static_assert(std::is_same_v<Number, double>, "a counter is an int, a long, a float or a double");
        return 9'007'199'254'740'992.0;
    }
}

// The nearest value within [least, most]. Not-a-number and the infinities are near to nothing, and take the least.
template <class Number>
Number Held(Number value, Number least = 0, Number most = Most<Number>()) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return least;
    }
    return std::clamp(value, least, most);
}

// The counter with an amount added, held within [least, most]: an addition saturates rather than overflows.
template <class Number, class Amount>
Number Added(Number counter, Amount amount, Number least = 0, Number most = Most<Number>()) {
    static_assert(std::is_arithmetic_v<Amount>);
    if constexpr (std::is_floating_point_v<Number> || std::is_floating_point_v<Amount>) {
        const double sum = static_cast<double>(counter) + static_cast<double>(amount);
        if (!std::isfinite(sum)) return least;
        return static_cast<Number>(std::clamp(sum, static_cast<double>(least), static_cast<double>(most)));
    } else {
        static_assert(std::is_signed_v<Amount> || sizeof(Amount) < sizeof(std::int64_t), "an amount fits a long");
        std::int64_t sum = 0;
        if (__builtin_add_overflow(static_cast<std::int64_t>(counter), static_cast<std::int64_t>(amount), &sum)) {
            return amount < 0 ? least : most;
        }
        return static_cast<Number>(std::clamp<std::int64_t>(sum, least, most));
    }
}

// Adds to a counter in place.
template <class Number, class Amount>
void Add(Number& counter, Amount amount, Number least = 0, Number most = Most<Number>()) {
    counter = Added(counter, amount, least, most);
}

}  // namespace kb::Counter
