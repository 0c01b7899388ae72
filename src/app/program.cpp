/*
 * Gives a program its frame: RunProgram sets up the allocator, runs the body and turns exceptions
 * into exit codes. A DataSession, made inside that body, opens the data folder and then the
 * settings, log and preferences, and writes log lines to the file with time and level.
 */
#include "app/program.h"

#include <malloc.h>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace kb {
namespace {

// In bytes, 1048576. It is compared only when the log is opened, so one run may grow past it.
constexpr std::uintmax_t kLargestLog = 1 << 20;

// None when it cannot be written, which leaves nowhere to say so.
Files::AppendFile OpenLog() {
    const FilePath path = DataFolder::Path() / "knockabout.log";
    std::error_code missing;
    // On failure file_size returns the largest possible number, which also exceeds the limit; the
    // error code keeps a missing log from being renamed.
    if (std::filesystem::file_size(path, missing) > kLargestLog && !missing) {
        std::filesystem::rename(path, path.string() + ".old", missing);
    }
    try {
        return Files::AppendFile(path);
    } catch (const std::system_error&) {
        return {};
    }
}

// Left alone, the allocator learns to keep picture-sized blocks on its heap, where they leave holes of many megabytes.
void KeepLargeBlocksOffTheHeap() {
    // Blocks from 524288 bytes up are mapped on their own and go back to the system when freed.
    // Setting a threshold also turns off its automatic adjustment.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

}  // namespace

int RunProgram(std::string_view name, const Action& body) {
    KeepLargeBlocksOffTheHeap();
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        // Line breaks become spaces, so that the report stays on one line.
        fmt::print(stderr, "{}: {}\n", name, Replace(error.what(), "\n", " "));
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Without the flush a failed write could stay unnoticed in the buffer.
    if (std::fflush(stdout) != 0) throw std::runtime_error("The output could not be written");
}

void DataOptions::AddTo(CommandLine& commandLine) {
    commandLine.Option("--data-dir", dataDir, "DIR", "The data folder; by default $XDG_DATA_HOME/knockabout");
    commandLine.Option("--set", settings, "KEY=VALUE", "One setting, over settings.json in the data folder");
}

DataSession::DataSession(const DataOptions& options) : listener(std::bind_front(&DataSession::WriteLine, this)) {
    // The folder comes first, since OpenLog builds its path from it.
    DataFolder::Open(options.dataDir.empty() ? DataFolder::Default() : FilePath(options.dataDir));
    Settings::Load(options.settings);
    logFile = OpenLog();
    Preferences::Load();
}

void DataSession::WriteLine(LogLevel level, std::string_view line) {
    // The labels are padded to seven characters, so that the messages line up.
    const char* label = level == LogLevel::Error ? "error  " : level == LogLevel::Warning ? "warning" : "info   ";
    logFile.Add(fmt::format("{}{} {}\n", WallClock::Now().ToText("yyyy-MM-dd HH:mm:ss.fff "), label, line));
}

}  // namespace kb
