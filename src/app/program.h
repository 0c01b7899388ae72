#pragma once

// What the three programs share: their exit codes, and the data folder with its settings and log.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/platform/command_line.h"
#include "engine/platform/files.h"

namespace kb {

// Returns 0; or, after one line on standard error, 2 for a UsageError and 1 for any other exception.
int RunProgram(std::string_view name, const Action& body);

// On standard output, at once. Throws when it cannot be written.
void PrintLine(const std::string& line);

struct DataOptions {
    std::string dataDir;
    std::vector<std::string> settings;

    void AddTo(CommandLine& commandLine);
};

// Opens the data folder, reads the settings and preferences, and keeps the log in a file while it exists.
class DataSession {
public:
    explicit DataSession(const DataOptions& options);

private:
    void WriteLine(LogLevel level, std::string_view line);

    Files::AppendFile logFile;
    Log::Listener listener;
};

}  // namespace kb
