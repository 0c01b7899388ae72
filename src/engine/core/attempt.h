#pragma once

#include <exception>

#include "engine/core/log.h"

namespace kb {

// For a step that the program can do without, such as a call to an outside service: a failure is logged after the
// prefix and answered with false. Unlike Errors::Guard, it does not count the failure as a fault of the program.
template <class Step>
bool Attempt(std::string_view errorPrefix, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(errorPrefix) + error.what());
        return false;
    }
}

template <class Step>
bool Attempt(Step&& step) {
    return Attempt("", step);
}

}  // namespace kb
