#pragma once

#include <string_view>

namespace kb {

// The net under hooks, routines, tweens and event handlers: an exception ends only the call that raised it.
namespace Errors {

// Logs and counts the exception being handled. Call it inside a catch block.
void ReportCurrent(std::string_view culprit);
// Exceptions caught since the scene began. Tests and scripted play fail unless it is 0.
int Count();
void ResetCount();

template <class Call>
void Guard(std::string_view culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportCurrent(culprit);
    }
}

}  // namespace Errors
}  // namespace kb
