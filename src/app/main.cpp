/*
 * Runs the game as a program: it reads the options, opens the data session and the window, builds
 * the game, and then shows frames until a signal, the window or the game itself asks for the end.
 * Sounds and scene are made on other threads while this one works on the window. Exceptions travel
 * up to RunProgram, which turns them into the exit code.
 */
#include <csignal>
#include <future>
#include <random>

#include "app/game.h"
#include "engine/platform/sound_output.h"
#include "engine/platform/window.h"
#include "engine/render/texture.h"
#include "engine/sound/audio_clip.h"

namespace kb {
namespace {

// A signal handler may do very little beyond writing a flag of this type, so it only sets it, and
// the frame loop looks at it between frames.
volatile std::sig_atomic_t signalled = 0;

std::unique_ptr<Game> BuildGameWhileWarmingUp(Window& window, std::uint64_t seed) {
    auto building = std::async(std::launch::async, [seed] { return std::make_unique<Game>(seed); });
    window.WarmUp();
    // Rethrows here whatever the constructor of Game threw on the other thread.
    return building.get();
}

void Play(const GameOptions& options) {
    const GameOptions::Size size = options.ReadSize().value_or(GameOptions::Size{});
    const std::uint64_t seed = options.ReadSeed().value_or(std::random_device()());
    // Locals go in reverse order, so the session outlives the game, whose destructor still saves
    // preferences.
    const DataSession session(options.data);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });

    // Decoded while the graphics driver loads, and held so that the scene finds them ready.
    const auto sounds = std::async(std::launch::async, AudioClip::LoadAll, "Sounds");
    Window window("Knockabout", size.width, size.height);
    if (const auto icon = Texture::Load("art/icon.png")) window.SetIcon(*icon);
    // wait() leaves the clips inside the future, where get() would move them out.
    sounds.wait();
    const std::unique_ptr<Game> built = BuildGameWhileWarmingUp(window, seed);
    Game& game = *built;
    const SoundOutput sound;

    const auto showFrame = [&](float seconds) {
        window.PollEvents();
        // Done before the step, so a minimised window stops the game at once while its events are
        // still polled.
        game.SetPaused(window.IsMinimised());
        if (!game.IsPaused()) game.RunFrame(seconds);
        window.Present();
    };
    // Zero seconds, so that the time spent loading does not count as play.
    showFrame(0);
    Log::Info("The first frame is on screen");
    while (!signalled && !window.IsCloseRequested() && !game.IsQuitRequested()) showFrame(window.WaitForNextFrame());
}

}  // namespace
}  // namespace kb

int main(int argc, char** argv) {
    return kb::RunProgram("knockabout", [&] {
        kb::GameOptions options;
        kb::CommandLine commandLine("knockabout", "A ragdoll brawler. Drag to steer, tap to attack; Escape goes back.");
        options.AddTo(commandLine);
        // When Parse returns false nothing is played, and the exit code is still 0.
        if (commandLine.Parse(argc, argv)) kb::Play(options);
    });
}
