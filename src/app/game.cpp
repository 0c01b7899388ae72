/*
 * Reads the size and seed options and drives one run of the scene. The constructor builds the
 * scene, RunFrame moves it on, SetPaused tells it of pauses, and the destructor quits it and
 * saves. A failure recorded by the scene becomes an exception in RunFrame, and makes the
 * destructor leave without quitting or saving.
 */
#include "app/game.h"

#include "content/game_scene.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace kb {

void GameOptions::AddTo(CommandLine& commandLine) {
    data.AddTo(commandLine);
    commandLine.Option("--size", size, "WxH", "The size of the screen in pixels; by default 9:16");
    commandLine.Option("--seed", seed, "N", "The seed of the random source");
}

std::optional<GameOptions::Size> GameOptions::ReadSize() const {
    if (size.empty()) return {};
    const std::vector<std::string> sides = Split(size, 'x');
    // Without an "x", front and back are the same piece: "640" reads as 640 by 640, and only the
    // count below refuses it. A side that is not a number becomes 0 and fails the lower bound.
    const Size read{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(read.width, read.height) < 64 || std::max(read.width, read.height) > 8192) {
        throw UsageError("--size takes WIDTHxHEIGHT, each from 64 to 8192");
    }
    return read;
}

std::optional<std::uint64_t> GameOptions::ReadSeed() const {
    if (seed.empty()) return {};
    const auto number = ParseLong(seed);
    if (!number) throw UsageError("--seed takes a whole number");
    return static_cast<std::uint64_t>(*number);
}

Game::Game(std::uint64_t seed) {
    // Seeded before the build, so that what is drawn while building follows from the seed as well.
    SeedRandom(seed);
    Input::Get();
    scene.Build(BuildGameScene);
}

Game::~Game() {
    if (!scene.Failure().empty()) return;
    // The quit comes before the save, so that preferences changed while quitting are still
    // written.
    scene.QuitApp();
    Preferences::Save();
    Files::WaitForWrites();
}

void Game::RunFrame(float realSeconds) {
    scene.RunFrame(realSeconds);
    if (!scene.Failure().empty()) throw std::runtime_error(scene.Failure());
}

void Game::SetPaused(bool value) {
    // The exchange returns the old value, so a caller may repeat the same state in successive
    // frames and only a change goes further.
    if (std::exchange(paused, value) == value) return;
    Input::Get().PostCancelFingers();
    scene.PauseApp(paused);
    Preferences::Save();
    // A paused app may be ended unasked.
    if (paused) Files::WaitForWrites();
}

}  // namespace kb
