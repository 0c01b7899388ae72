/*
 * Finds beats in the music that is playing. An update reads the strongest of some spectrum bands,
 * compares it with a running maximum that sinks over time, and raises events for a beat. After a
 * beat it does not listen again until a pause of maxInterval has run out. The owner calls
 * AnalyseIn with its step, and only the configured step does the work, unless the quality is low.
 */
#include "audio/spectrum_extend.h"

#include "engine/core/frame_time.h"
#include "foundation/quality_manager.h"

namespace kb {
namespace {

constexpr float kBeatShare = 0.75f;  // Of the running maximum.
constexpr float kFirstBeatTime = 0.125f;
// Taken off once per update and not scaled by the frame time, so the maximum sinks faster at a
// higher frame rate.
constexpr float kDecayPerFrame = 0.05f;  // Times `maxInterval`.

}  // namespace

void SpectrumExtend::WhenCreated() {
    instance = this;
    halfValue = spectrumQuantity / 2;
    spectrumLeftData.assign(channelValue, 0);
    spectrumRightData.assign(channelValue, 0);
    // Room for the most bands that ReadPeak can collect, so the list does not grow while playing.
    spectrumList.reserve(halfValue);
}

void SpectrumExtend::AnalyseIn(AnalysisIn step) {
    if (analysis == step && QualityManager::Quality() != Quality::Low) UpdateAnalysis();
}

void SpectrumExtend::UpdateAnalysis() {
    if (remainingTime <= 0) Listen();
    // Listen sets the flag and this clears it in the same call. The update that finds a beat
    // starts the pause and leaves the maximum as it is.
    if (std::exchange(rhythmSurpassed, false)) {
        remainingTime = maxInterval;
        return;
    }
    maxValue = std::max(maxValue - kDecayPerFrame * maxInterval, minValue);
    remainingTime -= Time::Delta();
}

void SpectrumExtend::Listen() {
    const bool playing = audioSource && audioSource->IsPlaying();
    lastValue = playing ? ReadPeak() * sensibility : minValue;
    if (playing) OnValueHandle.Raise(lastValue);
    // Raised before the test, so a new positive peak counts as a beat: 2 over a maximum of 1 makes
    // the maximum 2, and 2 is above 1.5.
    maxValue = std::max(maxValue, lastValue);

    // No source, no position: a missing one is never read.
    const float position = audioSource ? audioSource->Time() : 0;
    if (lastValue > kBeatShare * maxValue) {
        rhythmSurpassed = true;
        // A beat in the first eighth of a second starts the pause but raises no event.
        if (position >= kFirstBeatTime) {
            OnRhythm.Raise();
            OnRhythmHandle.Raise(lastValue);
        }
    }
    if (position >= 1) OnAudioTimeChanged.Raise(position);
}

float SpectrumExtend::ReadPeak() {
    // Only the bands looked at below are computed.
    audioSource->GetSpectrum(
        spectrumLeftData, method,
        {static_cast<std::size_t>(std::max(musicDataScale, 1)), static_cast<std::size_t>(std::max(halfValue, 0))});
    spectrumList.clear();
    for (int band = 0; band < halfValue; ++band) {
        // Steps through the data by musicDataScale: with 4, it reads entries 0, 4, 8 and so on,
        // and stops at the end of the data.
        spectrumLeft = band * musicDataScale;
        if (spectrumLeft >= static_cast<int>(spectrumLeftData.size())) break;
        spectrumList.push_back(spectrumLeftData[spectrumLeft]);
    }
    // An empty list has no largest element to read, so it gives 0.
    return spectrumList.empty() ? 0 : *std::ranges::max_element(spectrumList);
}

}  // namespace kb
