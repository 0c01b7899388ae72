#include "engine/core/log.h"

#include <mutex>
#include <vector>

namespace kb::Log {
namespace {

std::recursive_mutex mutex;
std::vector<const Listener*> listeners;

}  // namespace

void Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    for (const Listener* listener : listeners) listener->receive(level, line);
}

Listener::Listener(std::function<void(LogLevel, std::string_view)> receive) : receive(std::move(receive)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

}  // namespace kb::Log
