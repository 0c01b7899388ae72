#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/sound/audio_clip.h"

namespace kb {

class AudioSource;

// The playing state behind one AudioSource.
struct Voice {
    static constexpr std::size_t kHistory = 8192;

    struct Playhead {
        std::shared_ptr<AudioClip> clip;
        double frame = 0;
        float gain = 1;
    };

    const AudioSource& source;
    Playhead main;
    std::vector<Playhead> oneShots;
    bool playing = false;
    bool paused = false;
    bool cued = false;      // The position was just set, and Play must keep it.
    float lastVolume = -1;  // Volume glides across each block, since a step would click; below 0 while silent.
    // The latest output on channel 0, as a ring. Kept only once somebody has asked for a spectrum.
    std::vector<float> history;
    std::size_t historyEnd = 0;

    bool IsSounding() const { return !paused && (playing || !oneShots.empty()); }
    // Adds the next stretch of sound to an interleaved stereo mix.
    void AddTo(std::span<float> mix);
};

}  // namespace kb
