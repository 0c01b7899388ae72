#pragma once

#include <cstdint>
#include <optional>

#include "app/program.h"
#include "engine/core/scene.h"

namespace kb {

// The options of both the game and the driver. The readers throw UsageError.
struct GameOptions {
    struct Size {
        int width = 0, height = 0;
    };

    DataOptions data;
    std::string size, seed;

    void AddTo(CommandLine& commandLine);
    std::optional<Size> ReadSize() const;
    std::optional<std::uint64_t> ReadSeed() const;
};

// One run of the game's scene, from its building to its quit. It needs an open DataSession.
class Game {
public:
    explicit Game(std::uint64_t seed);
    // Quits, which saves; so does a run that ends in an exception. A run that failed ends as it stands.
    ~Game();

    // Throws std::runtime_error with the reason once the run has failed.
    void RunFrame(float realSeconds);
    bool IsQuitRequested() const { return scene.IsQuitRequested(); }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

private:
    Scene scene;
    bool paused = false;
};

}  // namespace kb
