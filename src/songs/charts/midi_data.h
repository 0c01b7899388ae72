#pragma once

#include "songs/charts/note_data.h"

namespace kb {

// One song of the difficulty ranking.
struct MidiData {
    int index = 0;
    std::string id;
    int level = 0;  // Rank by points; 0 is the easiest.
    Chart noteDatas;
    std::vector<NoteComboData> noteComboDatas;
    float totalPoint = 0;
    float totalTime = 0;  // Seconds to the last note.
    float totalNote = 0;
    float minDeltaTime = 0;
    float minDeltaTimePoint = 0;  // 1 to 100: how much the smallest gap multiplies the points.
    std::string log;

    float avgNotePerLength() const { return totalNote * (1 / totalTime); }
};

}  // namespace kb
