#pragma once

#include <vector>

#include "engine/sound/audio_source.h"

namespace kb {

enum class AnalysisIn { None, Frame, LateFrame };

// Finds the beats of the music: moments when its loudest low band nears a maximum that slowly sinks.
class SpectrumExtend : public Component {
public:
    static inline Handle<SpectrumExtend> instance;
    // The peak of each beat. At most once a frame, and never at the lowest graphics quality.
    static inline Event<float> OnRhythmHandle;
    static inline Event<float> OnValueHandle;
    static inline Event<float> OnAudioTimeChanged;

    Handle<AudioSource> audioSource;
    AnalysisIn analysis = AnalysisIn::LateFrame;
    float lastValue = 0;
    float maxValue = 0;
    float remainingTime = 0;
    SpectrumWindow method = SpectrumWindow::Blackman;
    int channelValue = 2048;
    // Twice the number of bands that are looked at.
    int spectrumQuantity = 128;
    // Game seconds of rest after a beat.
    float maxInterval = 0.05f;
    float sensibility = 5;
    // The stride between bands.
    int musicDataScale = 5;
    float minValue = 1.5f;
    Event<> OnRhythm;

    void UpdateAnalysis();

    void WhenCreated() override;
    void EveryFrame() override { AnalyseIn(AnalysisIn::Frame); }
    void AfterFrame() override { AnalyseIn(AnalysisIn::LateFrame); }

private:
    void AnalyseIn(AnalysisIn step);
    bool Listen();
    float ReadPeak();

    std::vector<float> spectrumLeftData;
};

}  // namespace kb
