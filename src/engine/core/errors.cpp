/*
 * Counts and logs the exception being handled. ReportCurrent rethrows it to find its type, so
 * calling it with no exception in flight ends the program.
 */
#include "engine/core/errors.h"

#include <atomic>
#include <exception>

#include "engine/core/log.h"

namespace kb::Errors {
namespace {

std::atomic<int> count = 0;

}  // namespace

void ReportCurrent(std::string_view culprit) {
    ++count;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Exception in {}: {}", culprit, error.what()));
    } catch (...) {
        Log::Error(fmt::format("Exception in {}", culprit));
    }
}

int Count() { return count; }
void ResetCount() { count = 0; }

}  // namespace kb::Errors
