/*
 * Reads the command line, checks it, prepares the screen, the clock and the stored data, and then
 * runs a script of commands from a file or from standard input. Those preparations come before the
 * Script is made, because the game it starts will meet them as they are.
 */
#include <fstream>
#include <iostream>

#include "drive/script.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"

namespace kb {
namespace {

struct DriveOptions {
    GameOptions game;
    std::string script;
    // Numbers stay text until Drive parses them. Text that is no number becomes 0 here and -1 for
    // the drawing interval, and both values are refused there.
    std::string framesPerSecond = "60";
    std::string drawEvery = "0";
    bool draw = false;
};

void Drive(const DriveOptions& options) {
    // The draw flag wins over the interval and means every frame; an interval of 0 is accepted.
    const Stage::Setup setup{options.game.ReadSeed().value_or(1), ParseInt(options.framesPerSecond).value_or(0),
                             options.draw ? 1 : ParseInt(options.drawEvery).value_or(-1)};
    if (setup.drawEvery < 0) throw UsageError("--draw-every takes a number of frames");
    if (setup.framesPerSecond < 10 || setup.framesPerSecond > 240)
        throw UsageError("--fps takes a number from 10 to 240");
    if (const auto size = options.game.ReadSize()) {
        Screen::width = size->width;
        Screen::height = size->height;
    }
    // Every run starts at the same noon, so that runs repeat.
    WallClock::Pin(DateTime::From(2030, 6, 1, 12));
    // The settings first: a secret that has lost its "=" would be named below as a missing script.
    const DataSession session(options.game.data);

    const bool fromFile = !options.script.empty() && options.script != "-";
    std::ifstream file(options.script);
    // Opening a directory as a stream can succeed on some systems, so it is ruled out separately.
    if (fromFile && (!file || std::filesystem::is_directory(options.script))) {
        throw std::runtime_error("Cannot read " + options.script);
    }
    // Declared after the session, so it is destroyed first, while the session still exists.
    Script script(setup, PrintLine);
    script.Run(fromFile ? file : std::cin);
}

}  // namespace
}  // namespace kb

int main(int argc, char** argv) {
    return kb::RunProgram("knockabout-drive", [&] {
        kb::DriveOptions options;
        kb::CommandLine commandLine("knockabout-drive",
                                    "Plays Knockabout by a script, with no window and no sound card.");
        options.game.AddTo(commandLine);
        commandLine.Flag("--draw", options.draw, "Draw every frame, not only for shots");
        commandLine.Option("--draw-every", options.drawEvery, "N", "Draw one frame in N");
        commandLine.Option("--fps", options.framesPerSecond, "N", "Frames in a second; by default 60");
        commandLine.Option("script", options.script, "FILE", "The commands; by default standard input");
        commandLine.Footer(kb::Script::Help());
        if (commandLine.Parse(argc, argv)) kb::Drive(options);
    });
}
