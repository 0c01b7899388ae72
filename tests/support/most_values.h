#pragma once

#include <cstdint>
#include <limits>

#include "foundation/records/record.h"

namespace kb {

// Sets a number of a record to the most that its type holds; anything else is left as it is.
inline void SetToItsMost(const ValueRef& value) {
    switch (value.type->kind) {
        case ValueType::Kind::Int:
            value.As<int>() = std::numeric_limits<int>::max();
            break;
        case ValueType::Kind::Long:
            value.As<std::int64_t>() = std::numeric_limits<std::int64_t>::max();
            break;
        case ValueType::Kind::Float:
            value.As<float>() = std::numeric_limits<float>::max();
            break;
        case ValueType::Kind::Double:
            value.As<double>() = std::numeric_limits<double>::max();
            break;
        default:
            break;
    }
}

}  // namespace kb
