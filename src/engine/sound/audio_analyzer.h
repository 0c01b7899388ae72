#pragma once

#include <atomic>
#include <thread>

#include "engine/core/scene_object.h"
#include "engine/sound/audio_features.h"

namespace kb {

// One clip's analysis, to be polled. Dropping it stops the work.
struct AudioAnalysis {
    std::atomic<float> progress = 0;  // 0 to 1.
    std::atomic<bool> isDone = false;
    std::vector<FeatureTrack> tracks;  // Only once it is done; empty when it failed.
    std::jthread worker;               // Last, so that it has ended before the rest goes.
};

// Finds the beats, onsets and pitch classes of clips, each on a thread of its own.
class AudioAnalyzer : public Component {
public:
    // See ExtractFeatures for `detail`.
    virtual std::shared_ptr<AudioAnalysis> Analyze(std::shared_ptr<const AudioClip> clip, int detail);
};

}  // namespace kb
