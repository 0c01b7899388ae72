#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "songs/charts/midi_data.h"

namespace kb {

// The scene component of the note-chart tool chain.
class MidiHelper : public Component {
public:
    // The results of the difficulty ranking.
    static inline std::vector<std::shared_ptr<MidiData>> MidiLevelDatas;
};

}  // namespace kb
