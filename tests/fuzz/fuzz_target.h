#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/platform/files.h"

namespace kb {

using FuzzInput = std::span<const std::uint8_t>;

// Each target defines this. An exception that leaves it is a finding.
void Fuzz(FuzzInput input);

// False when `read` refuses its input, as it may.
template <class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "Broken rule: %s\n", rule);
    std::abort();
}

}  // namespace kb

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Fuzz({data, size});
    return 0;
}
