/*
 * Reads the command line of a tool that dumps, copies, charts, ranks and creates song files. Run
 * ties each option to a local variable, lets the parser fill them in, opens the data session and
 * calls SongTools for the chosen command. What a command returns is printed here.
 */
#include "app/program.h"
#include "engine/platform/settings.h"
#include "songs/song_tools.h"

namespace kb {
namespace {

// Shown in the help and in the error. It is written by hand, so it must be kept in step with the
// list in TypeNamed.
constexpr const char* kTypeNames = "Default, SupperEasy, Easy, Medium, Hard or Expert";

// The name must match the text of a type exactly, capitals included; anything else is a usage
// error.
MidiType TypeNamed(const std::string& name) {
    using enum MidiType;
    for (const MidiType type : {Default, SupperEasy, Easy, Medium, Hard, Expert}) {
        if (name == ToText(type)) return type;
    }
    throw UsageError(fmt::format("--type must be {}", kTypeNames));
}

void Run(int argc, char** argv) {
    DataOptions data;
    std::string file, destination, typeName = "Default";
    std::vector<std::string> files;
    SongTools::NoteSources sources;
    const std::string typeHelp = fmt::format("{}: a plain MIDI file, or encrypted content at a difficulty", kTypeNames);

    CommandLine program("knockabout-songs", "Reads, writes, charts and ranks songs.");
    data.AddTo(program);
    CommandLine dump = program.Command("dump", "Print every message of a MIDI file, as JSON");
    dump.Required("FILE", file, "A MIDI file");
    CommandLine copy = program.Command("copy", "Read a MIDI file and write it again");
    copy.Required("IN", file, "A MIDI file");
    copy.Required("OUT", destination, "The file to write");
    CommandLine chart = program.Command("chart", "Print a song's notes and combos, as JSON");
    chart.Required("FILE", file, "A MIDI file, or an encrypted content file");
    chart.Option("--type", typeName, "TYPE", typeHelp);
    CommandLine rank = program.Command("rank", "Print a table of songs, from the easiest to the hardest");
    rank.Required("FILE", files, "MIDI files, or encrypted content files");
    rank.Option("--type", typeName, "TYPE", typeHelp + ". Files that end in .mid are always plain");
    CommandLine create = program.Command("create", "Chart a recording, and print the path of the MIDI file written");
    create.Required("AUDIO", file, "A WAV, Ogg or MP3 file");
    create.Flag("--onset", sources.onset, "A note where a sound begins (the default)");
    create.Flag("--beat", sources.beat, "A note on each beat");
    create.Flag("--chroma", sources.chroma, "A note for each long tone");
    program.Footer("Encrypted content needs the settings contentPassPhrase and contentSalt.");
    if (!program.Parse(argc, argv)) return;

    // Checked before the session opens, so a wrong name fails early. Commands without --type keep
    // "Default", which passes.
    const MidiType type = TypeNamed(typeName);
    // Declared before the tools, so it is open while their scene is built and closes only after
    // they are gone.
    const DataSession session(data);
    SongTools tools;
    if (dump.WasChosen()) PrintLine(SongTools::Dump(file));
    if (copy.WasChosen()) SongTools::Copy(file, destination);
    if (chart.WasChosen()) PrintLine(tools.Chart(file, type));
    if (rank.WasChosen()) PrintLine(tools.Rank(files, type));
    if (create.WasChosen()) PrintLine(tools.Create(file, sources));
}

}  // namespace
}  // namespace kb

int main(int argc, char** argv) {
    return kb::RunProgram("knockabout-songs", [&] { kb::Run(argc, argv); });
}
