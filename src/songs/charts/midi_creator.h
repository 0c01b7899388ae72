#pragma once

#include "songs/charts/midi_helper.h"
#include "songs/charts/midi_utils.h"

namespace kb {

class AudioAnalyzer;
class Button;
class ParticleSystem;
class Slider;
class Text;
class Toggle;

// A developer's tool that makes a chart out of what the analyser hears in a clip. Every control is optional.
class MidiCreator : public Component {
public:
    static inline Handle<MidiCreator> instance;
    // The chart of the last run.
    static inline Chart NoteDatas;
    // The average tempo of the last beats that were charted, floored.
    static inline int BPM = 0;
    static inline Event<float> OnProcessChanged;
    static inline Event<std::string> OnStatusChanged;
    // Whether `status` shows the status texts.
    static inline bool IsDebugMode = false;

    Handle<AudioAnalyzer> audioAnalyzer;  // When empty, the one on this object.
    Handle<Button> buttonAnalyzer;
    Handle<Text> status;
    Handle<Toggle> toggleOnset;
    bool getNoteByOnset = true;
    Handle<Slider> sliderOnset;
    float onsetStrengthFilter = 0.85f;  // Times the average strength.
    Handle<ParticleSystem> particleOnset;
    Handle<Toggle> toggleChroma;
    bool getNoteByChroma = false;
    Handle<Slider> sliderChroma;
    float chromaLengthFilter = 0.85f;  // Times the average length.
    Handle<ParticleSystem> particleChroma;
    Handle<Toggle> toggleBeat;
    Handle<ParticleSystem> particleBeat;
    float skipMinDelta = 0.15f;  // Seconds.
    bool getNoteByBeat = false;
    int indexNote = 0, totalNote = 0, currentNote = 0;

    void Analyze(std::shared_ptr<AudioClip> audioClip);
    // Exports "<clip name>.mid" when the chart has more than `totalNotes` notes.
    static void CreatMidiFile(MidiUtils::ExportResult result, std::shared_ptr<AudioClip> audioClip, int totalNotes);
    // Fails when no note is found, or the analysis makes no progress for three seconds.
    static Routine DOCreatNotes(MidiHelper::Result onDone, std::shared_ptr<AudioClip> audioClip);
    void DebugModeChanged(bool isOn) { IsDebugMode = isOn; }

    void WhenCreated() override;

private:
    void Mirror(Handle<Toggle> toggle, bool& field);
    void Mirror(Handle<Slider> slider, float& field);
    void ShowStatus(std::string text);
};

}  // namespace kb
