#include "engine/core/main_thread.h"

#include <mutex>
#include <utility>

namespace kb::MainThread {
namespace {

std::mutex mutex;
std::vector<Action> queue;

std::vector<Action> TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace

void Enqueue(Action work) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void Drain() {
    for (const Action& work : TakeAll()) Errors::Guard("the main-thread queue", work);
}

void Discard() { TakeAll(); }

}  // namespace kb::MainThread
