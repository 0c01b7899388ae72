/*
 * Carries out a script against a running game. Run takes the lines one after another, strips
 * comments and hands each to RunLine, which finds the command in the table and lets it take its
 * arguments from the front of the line. Failures travel as exceptions up to Run, which puts the
 * line number before the reason and stops. The bot's mode, the remembered dump and a running
 * recording last from one line to the next. Checks such as expect work on the same JSON that dump
 * prints, parsed back.
 */
#include "drive/script.h"

#include <nlohmann/json.hpp>

#include "drive/reports.h"
#include "drive/wayfinding.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/sound/mixer.h"
#include "engine/sound/wav_file.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string WithoutComment(std::string_view line) {
    // A sign after a backslash does not start a comment and is passed over: press A\#1 # go
    // becomes press A#1. Without any comment the position stays npos, and substr takes the whole
    // line.
    std::size_t end = line.find('#');
    while (end != line.npos && end > 0 && line[end - 1] == '\\') end = line.find('#', end + 1);
    return Replace(Trim(line.substr(0, end)), "\\#", "#");
}

bool IsStateName(const std::string& name) {
    // Relies on the states being numbered from 0 with Respawn last. A state added after it would
    // be refused by wait-state until this bound moves.
    for (int state = 0; state <= static_cast<int>(GameState::Respawn); ++state) {
        if (ToText(static_cast<GameState>(state)) == name) return true;
    }
    return false;
}

}  // namespace

// A command's arguments, taken from the front.
class Script::Words {
public:
    explicit Words(std::string_view text) : rest(text) {}

    std::string Next() {
        if (rest.empty()) Fail("an argument is missing");
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return std::string(word);
    }
    // Takes everything to the end of the line, spaces included, for names and texts of several
    // words. It leaves nothing behind, so RunLine finds no surplus.
    std::string Rest() {
        if (rest.empty()) Fail("an argument is missing");
        return std::string(std::exchange(rest, {}));
    }
    double Number(double most = 1e9) {
        const std::string word = Next();
        const double number = ParseDouble(word).value_or(-1);
        if (number < 0 || number > most) Fail(fmt::format("\"{}\" is not a number from 0 to {}", word, most));
        return number;
    }
    // A place on the screen, as fractions of its width and height.
    Vec2 Point() { return Vec2{Number(1), Number(1)} * Screen::Size(); }
    bool IsEmpty() const { return rest.empty(); }

private:
    // Starts at a word or is empty, since Run trims the line and Next trims after each word.
    // IsEmpty and the checks for a missing argument depend on that. It is only a view, so the line
    // must outlive it.
    std::string_view rest;
};

struct Script::Command {
    std::string_view name, arguments;
    std::function<void(Script&, Words&)> run;
};

const std::vector<Script::Command>& Script::Commands() {
    static const std::vector<Command> commands{
        {"wait", "SECONDS", [](Script& s, Words& w) { s.stage.Wait(w.Number()); }},
        {"wait-state", "A[,B...] SECONDS", &Script::WaitForState},
        {"wait-text", "SECONDS TEXT...", &Script::WaitForText},
        {"press", "NAME", [](Script& s, Words& w) { s.stage.Press(w.Rest()); }},
        {"tap", "X Y", [](Script& s, Words& w) { s.stage.Tap(w.Point()); }},
        {"drag", "X0 Y0 X1 Y1 SECONDS",
         [](Script& s, Words& w) {
             // The points are read before the call, since C++ leaves the order of a call's
             // arguments open and each read takes the next words.
             const Vec2 from = w.Point(), to = w.Point();
             s.stage.Drag(from, to, w.Number());
         }},
        {"key", "escape|backspace|enter", &Script::PressKey},
        {"type", "TEXT...", [](Script& s, Words& w) { s.stage.Type(w.Rest()); }},
        {"bot", "on|off|jump  (jump: it walks off the island)",
         [](Script& s, Words& w) {
             const std::string word = w.Next();
             if (word != "on" && word != "off" && word != "jump") Fail("the bot takes on, off or jump");
             s.bot.on = word != "off";
             s.bot.jumps = word == "jump";
         }},
        {"matches", "N",
         [](Script& s, Words& w) {
             PlayMatches(s.stage, s.bot, static_cast<int>(w.Number()), [&](auto& tally) { s.print(MatchLine(tally)); });
         }},
        {"monkey", "SECONDS", [](Script& s, Words& w) { Monkey(s.stage, s.monkeyRandom, w.Number()); }},
        {"home", "", [](Script& s, Words&) { GoHome(s.stage, s.bot, Lessons::Skip); }},
        {"pause-app", "", [](Script& s, Words&) { s.stage.TheGame().SetPaused(true); }},
        {"resume-app", "", [](Script& s, Words&) { s.stage.TheGame().SetPaused(false); }},
        {"advance-clock", "SECONDS", [](Script&, Words& w) { WallClock::Advance(TimeSpan::FromSeconds(w.Number())); }},
        {"shot", "FILE.png",
         [](Script&, Words& w) { Files::WriteSafely(w.Rest(), Graphics::CaptureScreen()->EncodePng()); }},
        {"record", "FILE.wav", &Script::Record},
        {"dump",
         " (one JSON line: the state, texts, controls and fighters, and the weapons and pickups with their id, "
         "position and state: free, held, flying, dropping, reserved, lost or destroying; armed or used)",
         [](Script& s, Words&) { s.print(DumpLine()); }},
        {"stats", "",
         [](Script& s, Words&) {
             s.print(StatsLine(s.stage.TimingsSoFar()));
             s.stage.ResetTimings();
         }},
        {"expect",
         "FIELD ==|!=|<|>|has|lacks VALUE...  (a field of the dump: coins, texts, fighters/0/hp; in a list, an id or\n"
         "   name in place of the index stands for each entry of it: weapons/bottle/state == flying)",
         &Script::ExpectValue},
        {"wait-for", "SECONDS FIELD ==|!=|<|>|has|lacks VALUE...  (runs until the field holds so)",
         &Script::WaitForValue},
        {"remember", " (keeps the dump, for `expect coins > remembered`)",
         [](Script& s, Words&) { s.remembered = DumpLine(); }},
        {"expect-fit",
         " (no visible text is clipped, leaves the screen, lacks a glyph or comes near another widget or the\n"
         "   screen's edge, and no two visible controls overlap; on a screen at least as tall as wide, no text is\n"
         "   drawn under 12 px)",
         &Script::ExpectTextsFit},
        {"relaunch", " (quits, and starts again on the same data)",
         [](Script& s, Words&) {
             // The recording is written and its subscription ended before the game goes. The next
             // command other than advance-clock brings a new game through RunLine, while the
             // remembered dump stays for comparison.
             s.FinishRecording();
             s.stage.Close();
         }},
    };
    return commands;
}

Script::Script(Stage::Setup setup, Print print)
    : stage(setup),
      monkeyRandom(setup.seed),
      print(std::move(print)),
      listener([this](LogLevel, std::string_view line) {
          // Only the first such line is kept, and Run reports it at the end of a script whose
          // commands all passed.
          if (firstException.empty() && line.starts_with("Exception in ")) firstException = line;
      }) {}

std::string Script::Help() {
    std::string help =
        "Commands, one a line. # starts a comment, and \\# is the sign itself.\n"
        "Positions are fractions of the screen from the bottom left.";
    for (const Command& command : Commands()) help += fmt::format("\n  {} {}", command.name, command.arguments);
    return help;
}

void Script::Run(std::istream& lines) {
    std::string line;
    // Blank lines and comments count too, so the number matches the script as written.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(WithoutComment(line));
        } catch (const std::exception& error) {
            FinishRecording();
            Fail(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
        }
    }
    FinishRecording();
    stage.Close();
    // Looked at after Close, so an exception logged while closing counts too.
    if (!firstException.empty()) Fail("the engine caught an exception. " + firstException);
}

void Script::RunLine(std::string_view line) {
    if (line.empty()) return;
    Words words(line);
    const std::string name = words.Next();
    const auto command = std::find_if(Commands().begin(), Commands().end(), [&](auto& c) { return c.name == name; });
    if (command == Commands().end()) Fail("there is no such command");
    // Starts the game if it is not running. The clock is exempt so that a script can move it
    // before the first frame: advance-clock 86400 as the first line opens the game a day later.
    if (name != "advance-clock") stage.TheGame();
    command->run(*this, words);
    // Checked only now because each command takes as many words as it needs. By this point it has
    // already had its effect.
    if (!words.IsEmpty()) Fail("too many arguments");
}

void Script::WaitForState(Words& words) {
    const std::vector<std::string> wanted = Split(words.Next(), ',');
    // A misspelt state fails here at once instead of after the full wait.
    if (!std::all_of(wanted.begin(), wanted.end(), IsStateName)) Fail("there is no such state");
    const auto now = [] { return ToText(GameStateManager::CurrentState()); };
    const auto reached = [&] { return std::find(wanted.begin(), wanted.end(), now()) != wanted.end(); };
    if (!stage.WaitUntil(words.Number(), reached)) Fail("the state is " + now());
}

void Script::WaitForText(Words& words) {
    const double seconds = words.Number();
    const std::string text = words.Rest();
    if (!stage.WaitUntil(seconds, [&] { return Stage::IsTextVisible(text); })) Fail("no visible text says so");
}

void Script::PressKey(Words& words) {
    static const std::map<std::string, Key> keys{
        {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"enter", Key::Enter}};
    const auto key = keys.find(words.Next());
    if (key == keys.end()) Fail("there is no such key");
    stage.PressKey(key->second);
}

void Script::Record(Words& words) {
    // Writes out a recording still in progress before its samples and path are replaced.
    FinishRecording();
    recording = {"mix", Mixer::kSampleRate, 2};
    const FilePath path = words.Rest();
    Files::WriteSafely(path, EncodeWav(recording));  // A path that cannot be written fails now, at its own line.
    // Set only once the write has succeeded, since FinishRecording takes a path as the sign of a
    // recording to end.
    recordingPath = path;
    Mixer::Get().OnMixed.Subscribe(this, [this](std::span<const float> mix) {
        // Full scale 1.0 becomes 32767 and fractions are cut off: 0.5 gives 16383.5 and is stored
        // as 16383.
        for (const float sample : mix) recording.samples.push_back(static_cast<std::int16_t>(sample * 32767));
    });
}

void Script::FinishRecording() {
    if (recordingPath.empty()) return;
    Mixer::Get().OnMixed.Unsubscribe(this);
    // The path is emptied before the write begins, so if the write throws, the second call from
    // Run's handler returns at once.
    Files::WriteSafely(std::exchange(recordingPath, {}), EncodeWav(recording));
}

namespace {

using Json = nlohmann::json;

// The values at a path of the dump. In a list, a word in place of an index stands for each entry of that id or name:
// weapons/bottle/state is the state of every bottle.
void Gather(const Json& at, const std::vector<std::string>& path, std::size_t step, std::vector<Json>& found) {
    if (step == path.size()) return found.push_back(at);
    const std::string& key = path[step];
    if (at.is_object() && at.contains(key)) return Gather(at[key], path, step + 1, found);
    // A missing key, or a step below a plain value, finds nothing and is not an error here; Unmet
    // reports it.
    if (!at.is_array()) return;
    if (!key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::size_t index = std::stoul(key);
        if (index < at.size()) Gather(at[index], path, step + 1, found);
        return;
    }
    for (const Json& entry : at) {
        // An entry without the key yields null, which equals no word. Each match is followed, so
        // one path can find several values.
        if (entry.is_object() && (entry.value("id", Json()) == key || entry.value("name", Json()) == key)) {
            Gather(entry, path, step + 1, found);
        }
    }
}

}  // namespace

// Whether a field of the dump stands in the relation to the value, or why not.
std::optional<std::string> Script::Unmet(const std::string& path, const std::string& relation,
                                         const std::string& text) const {
    std::vector<Json> values;
    Gather(Json::parse(DumpLine()), Split(path, '/'), 0, values);
    // A path that finds nothing is unmet for each relation, even != and lacks, so wait-for goes on
    // waiting until the field appears.
    if (values.empty()) return "there is no " + path;
    const Json parsed = Json::parse(text, nullptr, false);
    for (const Json& actual : values) {
        // Words such as flying are not JSON and compare as text. A string field also takes the
        // text as written, so a name like 12 is not turned into a number.
        Json expected = parsed.is_discarded() || actual.is_string() ? Json(text) : parsed;
        if (text == "remembered") {
            if (remembered.empty()) Fail("nothing is remembered");
            // The same path is followed in the older dump as a JSON pointer, which takes an index
            // in a list but no id or name.
            expected = Json::parse(remembered).at(Json::json_pointer("/" + path));
        }
        // Looks for a whole entry equal to the text, not a piece of one as wait-text does. A field
        // that is not a list has nothing and lacks everything.
        const bool has = actual.is_array() && std::find(actual.begin(), actual.end(), Json(text)) != actual.end();
        const std::map<std::string, bool> holds{{"==", actual == expected},
                                                {"!=", actual != expected},
                                                {"<", actual < expected},
                                                {">", actual > expected},
                                                {"has", has},
                                                {"lacks", !has}};
        if (!holds.contains(relation)) Fail("there is no such comparison");
        // One value that fits is enough: with two bottles, one held and one free,
        // weapons/bottle/state == held is met, and so is != held.
        if (holds.at(relation)) return std::nullopt;
    }
    if (values.size() == 1) return "it is " + values.front().dump();
    return "they are " + Json(values).dump();
}

void Script::ExpectValue(Words& words) {
    const std::string field = words.Next(), relation = words.Next(), text = words.Rest();
    if (const auto unmet = Unmet(field, relation, text)) Fail(*unmet);
}

void Script::WaitForValue(Words& words) {
    const double seconds = words.Number();
    const std::string field = words.Next(), relation = words.Next(), text = words.Rest();
    std::optional<std::string> unmet = Unmet(field, relation, text);
    if (!unmet) return;
    // Each check stores its outcome, so after a timeout the message tells the last value seen.
    if (!stage.WaitUntil(seconds, [&] { return !(unmet = Unmet(field, relation, text)); })) Fail(*unmet);
}

void Script::ExpectTextsFit(Words&) {
    std::string faults;
    for (const Inspect::TextFault& fault : Inspect::TextFaults()) {
        const char* what = fault.overflows ? "overflows" : fault.offScreen ? "leaves the screen" : "lacks a glyph";
        faults += fmt::format(" {} \"{}\" {};", fault.path, fault.text, what);
    }
    for (const Inspect::Crowding& crowding : Inspect::Crowdings(Inspect::kTextRoom)) {
        // An empty text marks two overlapping controls rather than a text too near something.
        if (crowding.text.empty()) {
            faults += fmt::format(" {} overlaps {};", crowding.path, crowding.other);
        } else {
            faults += fmt::format(" {} \"{}\" comes within {:.0f} px of {};", crowding.path, crowding.text,
                                  crowding.gap, crowding.other);
        }
    }
    for (const Inspect::SmallText& small : Inspect::SmallTexts(Inspect::kSmallestTypePixels)) {
        faults += fmt::format(" {} \"{}\" is {:.1f} px high;", small.path, small.text, small.pixels);
    }
    if (!faults.empty()) Fail(faults);
}

}  // namespace kb
