/*
 * Gives each scene test its own data folder, fixed time, seed and screen size, and steps the scene
 * by hand in frames of a sixtieth of a second. The constructor sets up the surroundings before it
 * creates the scene, and the destructor takes the scene down before it judges the exceptions and
 * cleans up.
 */
#include "support/scene_test.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/graphics.h"

namespace kb {

SceneTest::SceneTest()
    : listener([this](LogLevel, std::string_view line) {
          // Lines may come from threads other than the test's.
          const std::lock_guard lock(logMutex);
          logLines.emplace_back(line);
      }) {
    std::string pattern = std::filesystem::temp_directory_path() / "knockabout-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern is the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    dataFolder = pattern;
    DataFolder::Open(dataFolder);
    Settings::Load();
    Preferences::Load();
    SeedRandom(1);
    WallClock::Pin(DateTime::From(2030, 6, 1, 12));
    Screen::width = 540;
    Screen::height = 960;
    scene = std::make_unique<Scene>();
}

SceneTest::~SceneTest() {
    // Gone before the count below, so that exceptions during its teardown count too.
    scene.reset();
    EXPECT_EQ(Errors::Count(), expectedExceptions) << "exceptions caught by the engine";
    if (HasFailure()) {
        const std::size_t shown = std::min<std::size_t>(logLines.size(), 40);
        for (const std::string& line : std::span(logLines).last(shown)) fmt::print("log: {}\n", line);
    }
    // A write still under way could otherwise meet a folder that is being removed.
    Files::WaitForWrites();
    Files::InjectFailures({});
    Files::InjectReadFailures({});
    Resources::Overlay({});
    std::filesystem::remove_all(dataFolder);
}

void SceneTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene->RunFrame(kFrame);
}

void SceneTest::RunSeconds(float realSeconds) { RunFrames(RoundToInt(realSeconds / kFrame)); }

bool SceneTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is tested before the first frame and once more after the last.
    for (int left = RoundToInt(realSeconds / kFrame); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

bool SceneTest::AwaitThreads(const std::function<bool()>& condition, float wallSeconds) {
    // Real time on a steady clock, which the pinned one does not affect.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrames();
    }
    return true;
}

void SceneTest::Restart() {
    scene->QuitApp();
    Preferences::Save();
    // As the game's own quit does.
    Files::WaitForWrites();
    scene.reset();
    // Settles what the old scene, teardown included, has used up: with 3 expected and 2 counted, 1
    // is left.
    expectedExceptions -= Errors::Count();
    Preferences::Load();
    scene = std::make_unique<Scene>();
}

void SceneTest::Photograph(const std::string& name) {
    if (const char* folder = std::getenv("KNOCKABOUT_PICTURES")) {
        Files::WriteSafely(FilePath(folder) / (name + ".png"), Graphics::CaptureScreen()->EncodePng());
    }
}

int SceneTest::Logged(std::string_view text) const {
    const std::lock_guard lock(logMutex);
    return static_cast<int>(
        std::count_if(logLines.begin(), logLines.end(), [&](auto& l) { return Contains(l, text); }));
}

}  // namespace kb
