#pragma once

#include <functional>
#include <variant>

#include "engine/sound/audio_clip.h"

namespace kb {

// What can be heard in a clip. Times and lengths are in seconds.

struct BeatFeature {
    float time;
    float bpm;  // The tempo around this beat.
};

struct OnsetFeature {
    float time;
    float strength;  // 0 to 1: how clearly it stands out, so a quiet hit in a quiet place is strong too.
};

struct ChromaFeature {
    float time;
    float length;
    int pitchClass;  // 0 is C.
};

// Features of one kind, in time order.
struct FeatureTrack {
    std::string name;
    std::variant<std::vector<BeatFeature>, std::vector<OnsetFeature>, std::vector<ChromaFeature>> features;
};

// The tracks "Beats", "Onsets" and "Chroma". Each step of `detail`, 1 to 4, doubles the time resolution and the work.
// `onProgress` is told 0 to 1 many times a second, and may throw to give up.
std::vector<FeatureTrack> ExtractFeatures(const AudioClip& clip, int detail,
                                          const std::function<void(float)>& onProgress);

}  // namespace kb
