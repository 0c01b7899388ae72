#include "engine/platform/device.h"

#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/date_time.h"
#include "engine/core/per_scene.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace kb {
namespace {

int vibrations = 0;
const ResetWithScene reset(vibrations);

double PagesToMiB(long pages) {
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

namespace Device {

bool IsOnline() { return Settings::GetBool("online"); }

std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string name = value;
        name = name.substr(0, name.find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "en" : name;
    }
    return "en";
}

std::string Model() { return std::string("Desktop ") + System().machine; }
int SystemMemoryMiB() { return static_cast<int>(PagesToMiB(sysconf(_SC_PHYS_PAGES))); }

// OpenGL ES cannot tell, so a card is given the share of the system's memory that a phone gives its graphics. The
// quality is chosen by this figure, so a processor that draws is given that of a phone of about its speed.
int GraphicsMemoryMiB() {
    if (hasGraphicsCard) return SystemMemoryMiB() / 4;
    // A repeatable run must not depend on the machine.
    return WallClock::IsPinned() || std::thread::hardware_concurrency() >= 4 ? 512 : 256;
}

double ResidentMemoryMiB() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return PagesToMiB(resident);
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::string UniqueId() {
    constexpr const char* kKey = "deviceUniqueId";
    if (Preferences::GetString(kKey).empty()) {
        std::random_device entropy;
        const std::uint64_t seed = WallClock::IsPinned() ? 0 : std::uint64_t{entropy()} << 32 | entropy();
        Preferences::SetString(kKey, RandomSource(seed).Guid());
    }
    return Preferences::GetString(kKey);
}

void Vibrate() { ++vibrations; }
int VibrationCount() { return vibrations; }

}  // namespace Device

namespace Application {

std::string ProductName() { return Settings::GetString("productName"); }
std::string Version() { return Settings::GetString("appVersion"); }
std::string Identifier() { return Settings::GetString("appId"); }
void Quit() { Scene::Current().RequestQuit(); }

}  // namespace Application
}  // namespace kb
