/*
 * Controls playback by setting the flags and playheads of a Voice, which the mixer reads when it
 * renders; no sound is made here. The flags tell Play whether to go on or to rewind, so whatever
 * moves or stops the playhead must keep them in step.
 */
#include "engine/sound/audio_source.h"

#include <stdexcept>

#include "engine/sound/mixer.h"
#include "engine/sound/spectrum.h"
#include "engine/sound/voice.h"

namespace kb {

// The mixer holds a plain pointer to the voice, so the destructor must take it out of the list
// before the voice is freed.
AudioSource::AudioSource() : voice(std::make_unique<Voice>(Voice{*this})) {
    Mixer::Get().voices.push_back(voice.get());
}

AudioSource::~AudioSource() { std::erase(Mixer::Get().voices, voice.get()); }

const std::shared_ptr<AudioClip>& AudioSource::Clip() const { return voice->main.clip; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == Clip()) return;
    if (clip) clip->LoadAudioData();
    // A fresh playhead starts at frame 0. One-shots are left to sound on.
    voice->main = {std::move(clip)};
    voice->playing = voice->paused = voice->cued = false;
}

void AudioSource::Play() {
    if (!Clip() || !IsActiveAndEnabled()) return;
    // So Play on a clip that is already playing restarts it, even right after SetTime.
    if (!voice->paused && !voice->cued) voice->main.frame = 0;
    voice->playing = true;
    voice->paused = voice->cued = false;
}

// A stopped source stays unpaused, and a paused one, which no longer counts as sounding, stays
// paused.
void AudioSource::Pause() { voice->paused |= voice->IsSounding(); }
void AudioSource::UnPause() { voice->paused = false; }

void AudioSource::Stop() {
    voice->playing = voice->paused = voice->cued = false;
    voice->main.frame = 0;
    voice->oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    clip->LoadAudioData();
    voice->oneShots.push_back({std::move(clip), 0, volumeScale});
}

bool AudioSource::IsPlaying() const { return voice->IsSounding(); }

float AudioSource::Time() const { return Clip() ? static_cast<float>(voice->main.frame / Clip()->sampleRate) : 0; }

void AudioSource::SetTime(float seconds) {
    if (!Clip()) return;
    // Negative times go to the start, and times past the end to the end.
    voice->main.frame = seconds > 0 ? static_cast<double>(std::min(seconds, Clip()->Length())) * Clip()->sampleRate : 0;
    voice->cued = !voice->playing;
}

void AudioSource::GetSpectrum(std::span<float> bins, SpectrumWindow window, SpectrumBins read) const {
    const std::size_t size = bins.size() * 2;
    if (size == 0 || size > Voice::kHistory) throw std::invalid_argument("A spectrum has 1 to 4096 bins");
    // Its plan and buffers are made once, and again only for another size or window.
    static SpectrumAnalyser analyser(size);
    if (analyser.BlockSize() != size || analyser.Shape() != window) analyser = SpectrumAnalyser(size, window);

    // The first call creates the ring, full of silence, and so makes the voice start recording;
    // later calls leave it as it is.
    voice->history.resize(Voice::kHistory);
    analyser.AnalyseRing(voice->history, voice->historyEnd, bins, read);
}

void AudioSource::WhenEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::WhenDisabled() { Stop(); }

}  // namespace kb
