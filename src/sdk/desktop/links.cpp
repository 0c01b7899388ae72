#include "sdk/links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "sdk/desktop/stand_in.h"

namespace kb::Links {
namespace {

// Addresses also come from push messages, and the opener would run a local file or read "-x" as an option.
bool IsWebOrMail(const std::string& url) {
    const std::string lower = LowerCase(url);
    const bool hasControls = std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; });
    return !hasControls &&
           (lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:"));
}

void StartOpener(std::string url) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), opener);
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Open(const std::string& url) {
    if (!IsWebOrMail(url)) throw std::runtime_error("Only web and mail addresses are opened.");
    StandIn::ThrowIfToldToFail("links");
    Log::Info("Open link: " + url);
    // Scripted play and tests must not start a browser.
    if (!WallClock::IsPinned()) StartOpener(url);
}

}  // namespace kb::Links
