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
    // A beat was found in this step.
    bool rhythmSurpassed = false;
    SpectrumWindow method = SpectrumWindow::Blackman;
    int channelValue = 2048;
    // Twice the number of bands that are looked at.
    int spectrumQuantity = 128;
    // The number of bands looked at, from `spectrumQuantity` when created.
    int halfValue = 64;
    // Game seconds of rest after a beat.
    float maxInterval = 0.05f;
    float sensibility = 5;
    // The stride between bands.
    int musicDataScale = 5;
    float minValue = 1.5f;
    Event<> OnRhythm;
    // The last band looked at, and the bands of the current step.
    int spectrumLeft = 0;
    std::vector<float> spectrumLeftData;
    // The right channel is not analysed.
    int spectrumRight = 0;
    std::vector<float> spectrumRightData;
    std::vector<float> spectrumList;

    void UpdateAnalysis();

    void WhenCreated() override;
    void EveryFrame() override { AnalyseIn(AnalysisIn::Frame); }
    void AfterFrame() override { AnalyseIn(AnalysisIn::LateFrame); }

private:
    void AnalyseIn(AnalysisIn step);
    void Listen();
    float ReadPeak();
};

}  // namespace kb
