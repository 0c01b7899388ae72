#pragma once

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "songs/charts/midi_type.h"

namespace kb {

// The commands of knockabout-songs, in a scene that holds only the song tools.
// Each returns what it has to print, or throws with one line that says why not.
class SongTools {
public:
    struct NoteSources {
        bool onset = false, beat = false, chroma = false;
    };

    SongTools();

    static std::string Dump(const std::string& file);
    static void Copy(const std::string& from, const std::string& to);
    std::string Chart(const std::string& file, MidiType type);
    // `type` is for the files that do not end in ".mid". It names those that it leaves out on standard error.
    std::string Rank(const std::vector<std::string>& files, MidiType type);
    // With no source chosen, the tool's own choice holds.
    std::string Create(const std::string& audioFile, NoteSources sources);

private:
    void RunUntil(const std::function<bool()>& isDone);
    [[noreturn]] void Fail(const std::string& subject) const;

    std::vector<std::string> errors;
    Log::Listener listener;
    Scene scene;
};

}  // namespace kb
