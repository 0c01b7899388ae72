/*
 * Does the work of the song commands. Dump and Copy need only the MIDI reader and writer, while
 * Chart, Rank and Create use components that live in a small scene built by the constructor. Rank
 * and Create start work that finishes over several frames, and RunUntil runs the scene until it is
 * done. Errors logged on the way are collected by a listener, and Fail puts the first of them into
 * the exception it throws.
 */
#include "songs/song_tools.h"

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "data/stage_data.h"
#include "engine/sound/audio_analyzer.h"
#include "songs/charts/midi_creator.h"
#include "songs/midi/midi_file_reader.h"
#include "songs/midi/midi_file_writer.h"

namespace kb {
namespace {

using Json = nlohmann::ordered_json;

Bytes ReadFile(const std::string& file) {
    std::optional<Bytes> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error(file + " cannot be read");
    return std::move(*bytes);
}

// The reader's faults name the track and the tick; this names the file.
Smf::MidiFile ReadMidi(const std::string& file) {
    const Bytes bytes = ReadFile(file);
    try {
        return Smf::MidiFileReader::FromBytes(bytes);
    } catch (const std::exception& failure) {
        throw std::runtime_error(file + ": " + failure.what());
    }
}

// Without the digits that widening to a double would add.
Json Number(float value) { return Json::parse(fmt::format("{}", value)); }

// The extension outranks the given type, and the comparison is exact: "a.mid" is read as Default,
// but "a.MID" takes `type`.
std::shared_ptr<StageData> StageOf(const FilePath& file, int index, MidiType type) {
    auto stage = std::make_shared<StageData>();
    stage->index = index;
    stage->id = file.stem();
    stage->midiType = file.extension() == ".mid" ? MidiType::Default : type;
    stage->trackDatas.push_back({.urlMid = std::filesystem::absolute(file)});
    return stage;
}

// Drops the fraction, so the limit is not overstated: 125.9 seconds gives "2 minutes 5 seconds".
std::string LongestRecording(float seconds) {
    const int whole = static_cast<int>(seconds);
    const auto counted = [](int count, std::string_view unit) {
        return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
    };
    return fmt::format("at its rate and channels, a recording may last at most {} {}", counted(whole / 60, "minute"),
                       counted(whole % 60, "second"));
}

// Rewrites the terminal's current line.
void ShowProgress(const std::string& status) {
    // Prints nothing when standard error is not a terminal, so logs stay free of control codes. An
    // empty status wipes the line.
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "\r\033[K{}", status);
}

}  // namespace

SongTools::SongTools()
    : listener([this, mainThread = std::this_thread::get_id()](LogLevel level, std::string_view line) {
          // Keeps only errors from the thread that built the tools. No other thread touches the
          // list, so it needs no lock.
          if (level == LogLevel::Error && std::this_thread::get_id() == mainThread) errors.emplace_back(line);
      }) {
    scene.Build([] {
        SceneObject& tools = SceneObject::Create("SongTools");
        tools.Add<MidiHelper>();
        tools.Add<AudioAnalyzer>();
        tools.Add<MidiCreator>();
    });
}

std::string SongTools::Dump(const std::string& file) {
    const Smf::MidiFile midi = ReadMidi(file);
    Json tracks = Json::array();
    for (const Smf::MidiTrack& track : midi.Tracks()) {
        Json& messages = tracks.emplace_back(Json::array());
        std::int64_t tick = 0;
        for (const Smf::MidiMessage& message : track.Messages) {
            // Messages hold the distance from the one before, so a running sum gives the position
            // in the track: distances of 0, 480 and 240 become ticks 0, 480 and 720.
            messages.push_back({{"tick", tick += message->DeltaTime}, {"text", message->PrettyString()}});
        }
    }
    return Json{{"format", midi.Format()},
                {"ticksPerQn", midi.TicksPerQN()},
                {"duration", midi.Duration},
                {"tracks", std::move(tracks)}}
        .dump();
}

// The input is read and the output composed in memory before anything is written. A faulty input
// therefore leaves the destination untouched, and both paths may name the same file.
void SongTools::Copy(const std::string& from, const std::string& to) {
    std::ostringstream content;
    Smf::MidiFileWriter::WriteSMF(ReadMidi(from), content);
    Files::WriteSafely(std::filesystem::absolute(to), content.view());
}

std::string SongTools::Chart(const std::string& file, MidiType type) {
    // Starts as a failure, so an answer that never comes counts as one. No frames run here: the
    // answer has to arrive before the call returns.
    FileStatus status = FileStatus::Fail;
    MidiHelper::GetNotesFromBytes([&](const kb::Chart&, FileStatus answer) { status = answer; }, ReadFile(file), type);
    if (status != FileStatus::Success) Fail(file);

    Json notes = Json::array(), combos = Json::object();
    for (const auto& note : MidiHelper::NoteDatas()) {
        notes.push_back({{"index", note->index},
                         {"atTime", Number(note->atTime)},
                         {"noteType", ToText(note->noteType)},
                         {"stringIndex", note->stringIndex}});
    }
    for (const NoteComboData& group : MidiHelper::NoteComboDatas()) combos[group.name] = group.comboDataStrings;
    return Json{{"notes", std::move(notes)}, {"combos", std::move(combos)}}.dump();
}

std::string SongTools::Rank(const std::vector<std::string>& files, MidiType type) {
    MidiHelper::Stages stages;
    // Indexes start at 1, so the first file gets 1 and is found again below as files[0].
    for (const std::string& file : files) stages.push_back(StageOf(file, static_cast<int>(stages.size()) + 1, type));
    const RoutineHandle ranking = MidiHelper::AnalysicMidi(stages);
    RunUntil([&] { return !ranking.IsRunning(); });

    const auto& ranked = MidiHelper::MidiLevelDatas;
    if (ranked.empty()) Fail("No song could be ranked");
    for (const auto& stage : stages) {
        // A song missing from the ranking is reported on standard error, which keeps the returned
        // table free of notices.
        if (std::ranges::count(ranked, stage->index, &MidiData::index) > 0) continue;
        fmt::print(stderr, "{} has no usable chart, and is not ranked\n", files[stage->index - 1]);
    }
    return MidiHelper::RankingTable();
}

std::string SongTools::Create(const std::string& audioFile, NoteSources sources) {
    const auto [clip, longest] = AudioClip::TryDecode(ReadFile(audioFile), FilePath(audioFile).stem());
    // Tested before the clip, so that a recording over the limit gets its own message and not the
    // one about formats.
    if (longest) throw std::runtime_error(audioFile + " is too long to chart: " + LongestRecording(*longest));
    if (!clip) throw std::runtime_error(audioFile + " is not a WAV, Ogg or MP3 file with sound in it");
    MidiCreator& creator = *MidiCreator::instance;
    // One chosen source sets all three switches: --beat alone also turns onset and chroma off.
    // With none chosen, the creator's settings stay as they are.
    if (sources.onset || sources.beat || sources.chroma) {
        creator.getNoteByOnset = sources.onset;
        creator.getNoteByBeat = sources.beat;
        creator.getNoteByChroma = sources.chroma;
    }

    // Has three states: no value while the work goes on, an empty string when it failed, and
    // otherwise the path of the written file.
    std::optional<std::string> path;
    MidiCreator::OnStatusChanged.Subscribe(&scene, ShowProgress);
    MidiCreator::CreatMidiFile([&](std::string written, FileStatus) { path = std::move(written); }, clip, 0);
    RunUntil([&] { return path.has_value(); });
    ShowProgress("");
    if (path->empty()) Fail(audioFile);
    // The line break at the end keeps this line on the terminal, where a later status would
    // otherwise overwrite it.
    if (creator.getNoteByBeat && MidiCreator::BPM > 0) ShowProgress(fmt::format("{} BPM\n", MidiCreator::BPM));
    return *path;
}

// Frames pass in real time, because the tools give up on another thread that makes no progress for so many seconds.
void SongTools::RunUntil(const std::function<bool()>& isDone) {
    constexpr std::chrono::duration<float> kFrame = std::chrono::milliseconds(10);
    while (!isDone()) {
        // Looked at before each frame, so a logged error ends the wait even if isDone would never
        // come true. Work that is already done is not stopped by it.
        if (Errors::Count() > 0) Fail("Stopped");
        std::this_thread::sleep_for(kFrame);
        scene.RunFrame(kFrame.count());
    }
}

// The tools say why they fail in the log, and the first error is the cause of the others.
void SongTools::Fail(const std::string& subject) const {
    // With an error collected, the message reads like "Stopped: first error"; without one it is
    // the subject alone.
    throw std::runtime_error(errors.empty() ? subject : subject + ": " + errors.front());
}

}  // namespace kb
