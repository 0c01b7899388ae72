#pragma once

#include <functional>
#include <span>

#include "foundation/files/file_status.h"
#include "songs/charts/note_data.h"

namespace kb {

namespace Smf {
struct MidiTrack;
}
namespace Kestrune {
struct NoteData;
}

// The rules of charts. They take their tuning from the MidiHelper in the scene.
namespace MidiUtils {

// Making charts. The first two begin with a start note, and drop notes that are too early or too close.

// Notes that sound together make one chart note, so `specialNotes`, which would lead such a chord, change nothing.
Chart ConvertMidiTo(const Smf::MidiTrack& midi, std::span<const float> specialNotes = {});
Chart ConvertNotesTo(std::vector<Kestrune::NoteData> data);
// The notes are not numbered, and so stay untyped.
Chart TimeToNoteDatas(std::span<const float> data, float skipMinDelta);
// Sorted by time, without the notes that follow a kept one by less than `skipMinDelta`.
Chart RemoveTimeDelta(Chart data, float skipMinDelta);

// Typing, in place.

const Chart& UpdateNoteType(const Chart& data);
// The runs of one grid step: `md` is the grid's unit in seconds, and `nt` a plain value.
void UpdateForNoteType(const Chart& data, float md, NoteType nt);
NoteType GetNoteTypeByDeltaTime(float dt, float min);

// Combos. Cutting a long run into pieces changes the types of its notes.

std::vector<NoteComboDataTemp> GetComboData(const Chart& data, Chart& singles);
// The densest grid step first.
std::vector<NoteComboData> GetGroupComboData(const Chart& data);

// Export.

using ExportResult = std::function<void(std::string path, FileStatus)>;
// Into the data folder. A failure leaves an earlier file as it was, is reported once, and is then thrown.
void ConvertToFileMidi(const Chart& data, const std::string& fileName, const ExportResult& result,
                       std::uint16_t ticksPerQn, std::uint32_t microsPerQn);
// Throws for notes out of time order and for a key outside 0 to 127.
Smf::MidiTrack ConvertToMidiTrack(const Chart& data, std::uint16_t ticksPerQn, std::uint32_t microsPerQn);
float TicksToSeconds(float ticks, float bpm, float ticksPerQn, int grid);

}  // namespace MidiUtils
}  // namespace kb
