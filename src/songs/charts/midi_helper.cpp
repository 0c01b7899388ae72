/*
 * Gets the bytes of a song from a packaged resource, a download or a local file, and turns them
 * into the current chart. DOLoad gives Fetch a callback that passes the bytes to
 * GetNotesFromBytes, which picks the reader by MidiType. Both readers store the chart and its
 * combo groups in `instance` before they answer, so that component must exist first; their
 * failures go through Refuse, which logs them and answers with an empty chart. Clips go to
 * MidiCreator instead, and a chart made there does not become the current one here.
 */
#include "songs/charts/midi_helper.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "foundation/files/file_extend.h"
#include "songs/charts/midi_creator.h"
#include "songs/charts/midi_utils.h"
#include "songs/content/content_note_generator.h"
#include "songs/content/note_generation.h"
#include "songs/midi/midi_file_reader.h"

namespace kb {
namespace {

const ResetWithScene reset(MidiHelper::MidiLevelDatas);

// A chart that cannot be made: why, in plain words, and the Part's own line for the log beside it.
class Refusal : public std::runtime_error {
public:
    Refusal(const std::string& plain, std::string partLine) : runtime_error(plain), partLine(std::move(partLine)) {}
    std::string partLine;
};

void Refuse(const MidiHelper::Result& result, FileStatus status, std::string_view line,
            std::string_view partLine = {}) {
    Log::Error(line);
    if (!partLine.empty()) Log::Error(partLine);
    CallIfSet(result, Chart(), status);
}

void Refuse(const MidiHelper::Result& result, FileStatus status, const Refusal& refusal) {
    Refuse(result, status, refusal.what(), refusal.partLine);
}

// Joins the messages from the outermost exception inwards: "A" wrapping "B" wrapping "C" gives "A
// B C". Where nothing is nested, the rethrow does nothing and the recursion ends.
std::string WithCauses(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
        return failure.what();
    } catch (const std::exception& cause) {
        return fmt::format("{} {}", failure.what(), WithCauses(cause));
    }
}

// A NoteOn with velocity 0 is MIDI's other way to write a note's end, so it does not count.
bool HasSoundingNote(const Smf::MidiTrack& track) {
    return std::ranges::any_of(track.Messages, [](const Smf::MidiMessage& message) {
        const auto* note = message.As<Smf::NoteOnEvent>();
        return note && note->Sounds();
    });
}

Chart ChartOfMidiFile(std::span<const std::uint8_t> data, MidiType midiType) {
    const Smf::MidiFile file = Smf::MidiFileReader::FromBytes(data);
    // The first track is often only a tempo map, as in the files ConvertToFileMidi writes, so the
    // search goes on to one with notes. Notes on later tracks are not merged in.
    const auto track = std::ranges::find_if(file.Tracks(), HasSoundingNote);
    if (track == file.Tracks().end()) {
        throw Refusal("The MIDI file has no notes: no track holds a NoteOn whose velocity is above 0",
                      "[GetNotes] Ex: MidiTrack Null");
    }
    Chart chart = MidiUtils::ConvertMidiTo(*track);
    // Sounding notes do not guarantee a chart, so the converted result is tested as well.
    if (chart.empty()) {
        throw Refusal("The MIDI file's notes make no chart", "[GetNotes]: Total: 0 Difficulty: " + ToText(midiType));
    }
    return chart;
}

std::string NoNotesAt(MidiType difficulty) {
    using Generator = Kestrune::ContentNoteGenerator;
    const auto band = static_cast<std::size_t>(difficulty);
    // A negative difficulty turns into a huge number in the cast, so this one test guards both
    // ends of the unchecked indexing below.
    if (band >= Generator::lowestNotes.size())
        return "The content has no notes at the difficulty " + ToText(difficulty);
    return fmt::format("The content has no notes at the difficulty {}, which plays the keys {} to {}{}",
                       ToText(difficulty), Generator::lowestNotes[band], Generator::highestNotes[band],
                       difficulty == MidiType::Easy ? " and every key outside the bands" : "");
}

// An absolute path names a local file, whatever its folders are called.
bool IsAddress(const std::string& fileUrl) { return Contains(fileUrl, "http") && !FilePath(fileUrl).is_absolute(); }

Routine Fetch(FileExtend::Result<Bytes> result, std::string fileId, std::string fileUrl, MidiType midiType) {
    // The id "song" becomes "song.mid" for Default and "song.bin" for the other types.
    const std::string fileName = fileId + (midiType == MidiType::Default ? ".mid" : ".bin");
    // A problem found in a branch is kept here, so that one place below logs it and answers.
    std::string problem;
    Routine loader;
    if (fileUrl.empty()) {
        loader = FileExtend::DOLoadRes<Bytes>(result, "tracks/" + fileName);
    } else if (IsAddress(fileUrl)) {
        // The id names the cached file, which is written and may be deleted.
        if (!Files::IsPlainName(fileName)) problem = "'" + fileId + "' is not a plain file name";
        loader = FileExtend::DOGet<Bytes>(result, fileUrl, fileName);
    } else {
        // Without the file, the loader would take the id for an address.
        std::error_code unknown;
        const FilePath path = FileExtend::FileNameToPath(fileUrl);
        // With an error code these calls do not throw; a path that cannot be examined counts as no
        // file.
        if (!std::filesystem::is_regular_file(path, unknown)) {
            problem = "There is no file " + fileUrl;
        } else if (std::filesystem::file_size(path, unknown) == 0 && !unknown) {
            problem = "The file " + path.string() + " is empty";
        }
        loader = FileExtend::DOLoad<Bytes>(result, fileId, fileUrl, FileExtend::kStallLimit, false);
    }
    if (!problem.empty()) {
        Log::Error(problem);
        // The loader is never awaited on this path, so the answer has to be given here.
        co_return result(nullptr, FileStatus::Fail);
    }
    co_await loader;
}

}  // namespace

void MidiHelper::SetNoteDatas(Chart chart) {
    instance->noteDatas = std::move(chart);
    // Reads the stored chart, since `chart` has just been moved from. Both members change
    // together, so the groups match the notes.
    instance->noteComboDatas = MidiUtils::GetGroupComboData(instance->noteDatas);
}

void MidiHelper::Load(Result actionOnDone, std::string fileId, std::string fileUrl, MidiType midiType) {
    instance->StartRoutine(DOLoad(std::move(actionOnDone), std::move(fileId), std::move(fileUrl), midiType));
}

Routine MidiHelper::DOLoad(Result actionOnDone, std::string fileId, std::string fileUrl, MidiType midiType) {
    const auto convert = [actionOnDone, midiType](const std::shared_ptr<Bytes>& bytes, FileStatus status) {
        // Null bytes mean the fetch failed, and its status is passed on unchanged.
        bytes ? GetNotesFromBytes(actionOnDone, *bytes, midiType) : CallIfSet(actionOnDone, Chart(), status);
    };
    // This is no coroutine itself: the arguments move into Fetch, which takes them by value
    // because it goes on after this call has returned.
    return Fetch(convert, std::move(fileId), std::move(fileUrl), midiType);
}

void MidiHelper::GetNotesFromBytes(const Result& actionOnLoad, std::span<const std::uint8_t> bytes, MidiType midiType) {
    // Default and Local are read as standard MIDI; the other types are difficulties inside a
    // content file.
    const bool isPlain = midiType == MidiType::Default || midiType == MidiType::Local;
    (isPlain ? GetNotes : GetNotesByKes)(actionOnLoad, midiType, bytes);
}

// In both of these the caller is answered outside the `try`, so that a callback that throws is not called again.

void MidiHelper::GetNotes(const Result& actionOnDone, MidiType midiType, std::span<const std::uint8_t> data) {
    try {
        SetNoteDatas(ChartOfMidiFile(data, midiType));
    } catch (const Refusal& refusal) {
        // Refusal is a std::runtime_error, so its handler must stand before the general one, or
        // its second log line would be lost.
        return Refuse(actionOnDone, FileStatus::Exception, refusal);
    } catch (const std::exception& failure) {
        return Refuse(actionOnDone, FileStatus::Exception, failure.what());
    }
    // Passes a copy of the list, because the callback may load another chart and so replace the
    // one NoteDatas() refers to.
    CallIfSet(actionOnDone, Chart(NoteDatas()), FileStatus::Success);
}

void MidiHelper::GetNotesByKes(const Result& actionOnDone, MidiType midiType, std::span<const std::uint8_t> data) {
    Kestrune::ContentNotes notes;
    std::string error;
    try {
        // The lambdas fill the locals above, which are read straight after the call, so the answer
        // has to come before it returns.
        Kestrune::NoteGeneration::LoadFileContent(
            data, static_cast<int>(midiType), [&](const Kestrune::ContentNotes& found) { notes = found; },
            [&](const std::string& text) { error = text; });
        // When nothing is found, the current chart stays as it was.
        if (!notes.empty()) SetNoteDatas(MidiUtils::ConvertNotesTo(notes));
    } catch (const std::exception& failure) {
        return Refuse(actionOnDone, FileStatus::Exception, WithCauses(failure));
    }
    // An error text is reported ahead of the empty result, which would otherwise be put down to
    // the difficulty.
    if (!error.empty()) return Refuse(actionOnDone, FileStatus::Fail, "[GetNotesByKes] Ex: " + error);
    const std::string total = fmt::format("[GetNotesByKes]: Total: {} Difficulty: {}", notes.size(), ToText(midiType));
    if (notes.empty()) return Refuse(actionOnDone, FileStatus::Fail, NoNotesAt(midiType), total);

    CallIfSet(actionOnDone, Chart(NoteDatas()), FileStatus::Success);
    Log::Info(fmt::format("{} MultiCount: {}", total,
                          std::ranges::count(notes, Kestrune::NoteDataType::Multi, &Kestrune::NoteData::type)));
}

void MidiHelper::GetNotesByClip(Result actionOnDone, std::shared_ptr<AudioClip> clip) {
    instance->StartRoutine(MidiCreator::DOCreatNotes(std::move(actionOnDone), std::move(clip)));
}

}  // namespace kb
