#pragma once

#include <memory>
#include <span>

#include "engine/core/scene_object.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/spectrum.h"

namespace kb {

struct Voice;

// Plays one clip, and any number of one-shots over it. Sound runs in real time, whatever the time scale.
// Disabling the source stops it.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    const std::shared_ptr<AudioClip>& Clip() const;
    // Another clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Goes on from a pause or from a time just set; otherwise starts from the beginning.
    void Play();
    void Pause();
    void UnPause();
    // Rewinds, and ends the one-shots too.
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Also true while a one-shot sounds.
    bool IsPlaying() const;

    // The position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

    // The windowed spectrum of the latest output on channel 0, from 0 Hz to half the mixer's rate.
    // The size is a power of two up to 4096. A full-scale sine reads about 1. Only the bins in `read` are written.
    void GetSpectrum(std::span<float> bins, SpectrumWindow window = SpectrumWindow::Blackman,
                     SpectrumBins read = {}) const;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::unique_ptr<Voice> voice;
};

}  // namespace kb
