#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace kb {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

// Receives every line while it exists, on the writer's thread and under the log's lock.
class Listener {
public:
    explicit Listener(std::function<void(LogLevel, std::string_view)> receive);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    const std::function<void(LogLevel, std::string_view)> receive;
};

}  // namespace Log
}  // namespace kb
