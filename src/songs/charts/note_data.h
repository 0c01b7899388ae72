#pragma once

#include <memory>
#include <string>
#include <vector>

#include "songs/charts/note_type.h"

namespace kb {

// A note of a chart. Times are in seconds.
struct NoteData {
    int index = 0;  // 0 is the start note, which is never typed.
    float atTime = 0;
    int noteKey = 0;  // Its MIDI key in an export.
    float deltaTimeWithPrev = 0;
    NoteType noteType = NoteType::START;
    NoteType noteNextType = NoteType::START;
    float deltaTimeWithNext = 0;
    float duration = 1;
    int stringIndex = 0;  // The lane.
    std::string trackName;
};

// The timed notes of one song; empty for none. Combos share the notes with their chart.
using Chart = std::vector<std::shared_ptr<NoteData>>;

// One run of evenly spaced notes.
struct NoteComboDataTemp {
    explicit NoteComboDataTemp(NoteType noteType) : noteType(noteType) {}

    NoteType noteType;  // The S value of its grid step.
    std::shared_ptr<NoteData> first;
    std::shared_ptr<NoteData> last;  // Only for a piece of a longer run.
    Chart notes;
};

// The combos of one grid step.
struct NoteComboData {
    explicit NoteComboData(NoteType noteType) : noteType(noteType) {}

    std::string name;   // "X1"
    NoteType noteType;  // The plain value.
    std::vector<Chart> combos;
    std::vector<std::string> comboDataStrings;  // Each combo's indexes: "11-12".
};

}  // namespace kb
