#pragma once

#include <string>

namespace kb {

// One song of the difficulty ranking.
struct MidiData {
    int index = 0;
    std::string id;
    int level = 0;  // Rank by points; 0 is the easiest.
    float totalPoint = 0;
};

}  // namespace kb
