#include "audio/spectrum_extend.h"

#include "engine/core/frame_time.h"
#include "foundation/quality_manager.h"

namespace kb {
namespace {

constexpr float kBeatShare = 0.75f;  // Of the running maximum.
constexpr float kFirstBeatTime = 0.125f;
constexpr float kDecayPerFrame = 0.05f;  // Times `maxInterval`.

}  // namespace

void SpectrumExtend::WhenCreated() {
    instance = this;
    spectrumLeftData.resize(channelValue);
}

void SpectrumExtend::AnalyseIn(AnalysisIn step) {
    if (analysis == step && QualityManager::Quality() != Quality::Low) UpdateAnalysis();
}

void SpectrumExtend::UpdateAnalysis() {
    if (remainingTime <= 0 && Listen()) {
        remainingTime = maxInterval;
        return;
    }
    maxValue = std::max(maxValue - kDecayPerFrame * maxInterval, minValue);
    remainingTime -= Time::Delta();
}

// True for a beat, announced or not.
bool SpectrumExtend::Listen() {
    const bool playing = audioSource && audioSource->IsPlaying();
    lastValue = playing ? ReadPeak() * sensibility : minValue;
    if (playing) OnValueHandle.Raise(lastValue);
    maxValue = std::max(maxValue, lastValue);

    const bool beat = lastValue > kBeatShare * maxValue;
    const float position = audioSource ? audioSource->Time() : 0;
    if (beat && position >= kFirstBeatTime) {
        OnRhythm.Raise();
        OnRhythmHandle.Raise(lastValue);
    }
    if (position >= 1) OnAudioTimeChanged.Raise(position);
    return beat;
}

float SpectrumExtend::ReadPeak() {
    audioSource->GetSpectrum(spectrumLeftData, method);
    float peak = 0;
    for (int band = 0; band < spectrumQuantity / 2; ++band) {
        peak = std::max(peak, spectrumLeftData.at(band * musicDataScale));
    }
    return peak;
}

}  // namespace kb
