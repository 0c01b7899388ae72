#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"

namespace kb {

class AudioSource;
struct Voice;

// Mixes each frame's share of sound on the main thread, so positions and spectra are the same with or without a card.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    static Mixer& Get();
    Mixer();

    // Each frame's mix: stereo, interleaved, limited to stay within -1 to 1.
    Event<std::span<const float>> OnMixed;
    // The sound card's clock drifts from the frames'; its owner stretches a frame's share a little to follow it.
    float tempoTrim = 1;

private:
    friend class AudioSource;
    void MixFrame();
    void Limit();

    std::vector<Voice*> voices;
    std::vector<float> mix;
    double owedFrames = 0;
    float limiterGain = 1;
};

}  // namespace kb
