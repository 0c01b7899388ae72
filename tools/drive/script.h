#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "drive/bot.h"
#include "drive/stage.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/sound/audio_clip.h"

namespace kb {

// Plays the game by a script of one command a line.
class Script : public Mortal {
public:
    using Print = std::function<void(const std::string& line)>;

    Script(Stage::Setup setup, Print print);

    // Runs every line and quits. Throws, naming the line, at the first command that fails; and at the end, when the
    // engine caught an exception.
    void Run(std::istream& lines);
    static std::string Help();

private:
    class Words;
    struct Command;
    static const std::vector<Command>& Commands();

    void RunLine(std::string_view line);
    void WaitForState(Words& words);
    void WaitForText(Words& words);
    void PressKey(Words& words);
    void Record(Words& words);
    void FinishRecording();
    std::optional<std::string> Unmet(const std::string& field, const std::string& relation,
                                     const std::string& text) const;
    void ExpectValue(Words& words);
    void WaitForValue(Words& words);
    void ExpectTextsFit(Words& words);

    Stage stage;
    Bot bot{stage};
    RandomSource monkeyRandom;
    Print print;
    FilePath recordingPath;
    AudioClip recording;
    std::string firstException;
    std::string remembered;
    Log::Listener listener;
};

}  // namespace kb
