#include "engine/sound/mixer.h"

#include <array>
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/voice.h"

namespace kb {
namespace {

// The frames of a clip around a playhead, read from the clip a block at a time.
class FrameWindow {
public:
    explicit FrameWindow(const AudioClip& clip) : clip(clip) {}

    // `index` is below the clip's FrameCount().
    const AudioClip::Frame& At(std::size_t index) {
        return index >= first && index < first + count ? held[index - first] : Read(index);
    }

private:
    const AudioClip::Frame& Read(std::size_t index) {
        first = index;
        count = clip.ReadFrames(index, held);
        if (count == 0) held[0] = {};  // Only a stream that cannot be decoded gives none.
        return held[0];
    }

    const AudioClip& clip;
    std::array<AudioClip::Frame, 1024> held{};
    std::size_t first = 0, count = 0;
};

// At the mixer's own rate from a whole frame, each frame of the mix is one of the clip's, as it is: nothing lies
// between two to blend. The same as Render gives, a block at a time.
bool RenderFrameForFrame(Voice::Playhead& head, bool loop, float gain, std::span<float> out) {
    const AudioClip& clip = *head.clip;
    const auto length = static_cast<double>(clip.FrameCount());
    std::array<AudioClip::Frame, 1024> held;
    for (std::size_t i = 0; i < out.size();) {
        if (head.frame >= length) {
            if (!loop) return false;
            head.frame = std::fmod(head.frame, length);
        }
        const std::size_t wanted = std::min(held.size(), (out.size() - i) / 2);
        std::size_t count = clip.ReadFrames(static_cast<std::size_t>(head.frame), std::span(held).first(wanted));
        if (count == 0) {  // Only a stream that cannot be decoded gives none.
            held[0] = {};
            count = 1;
        }
        for (std::size_t k = 0; k < count; ++k, i += 2) {
            out[i] += gain * static_cast<float>(held[k][0]);
            out[i + 1] += gain * static_cast<float>(held[k][1]);
        }
        head.frame += static_cast<double>(count);
    }
    return true;
}

// Returns false once the clip has run out.
bool Render(Voice::Playhead& head, float pitch, bool loop, std::span<float> out) {
    const AudioClip& clip = *head.clip;
    const std::size_t frames = clip.FrameCount();
    if (frames == 0) return false;
    const double step = std::max(pitch, 0.0f) * static_cast<double>(clip.sampleRate) / Mixer::kSampleRate;
    if (step == 0) return true;
    const auto length = static_cast<double>(frames);
    const float gain = head.gain / 32768;
    if (step == 1 && std::isfinite(head.frame) && head.frame == std::floor(head.frame))
        return RenderFrameForFrame(head, loop, gain, out);
    FrameWindow window(clip);
    for (std::size_t i = 0; i < out.size(); i += 2, head.frame += step) {
        if (head.frame >= length) {
            if (!loop) return false;
            head.frame = std::fmod(head.frame, length);
        }
        const auto at = static_cast<std::size_t>(head.frame);
        const auto t = static_cast<float>(head.frame - static_cast<double>(at));
        const AudioClip::Frame now = window.At(at);
        // A loop's first frame comes from the clip itself, which keeps it rather than seek back for it.
        const AudioClip::Frame next = at + 1 < frames ? window.At(at + 1) : clip.FrameAt(loop ? 0 : at);
        for (const int side : {0, 1}) out[i + side] += gain * LerpUnclamped<float>(now[side], next[side], t);
    }
    return true;
}

}  // namespace

void Voice::AddTo(std::span<float> mix) {
    if (!IsSounding() && history.empty()) {
        lastVolume = -1;
        return;
    }
    static std::vector<float> own;
    own.assign(mix.size(), 0);
    if (!paused) {
        if (playing && !Render(main, source.pitch, source.loop, own)) {
            playing = false;
            main.frame = 0;
        }
        std::erase_if(oneShots, [&](Playhead& shot) { return !Render(shot, source.pitch, false, own); });
    }

    const float target = source.mute ? 0 : Clamp01(source.volume);
    float volume = lastVolume < 0 ? target : lastVolume;
    const float glide = (target - volume) * 2 / static_cast<float>(mix.size());
    for (std::size_t i = 0; i < mix.size(); i += 2, volume += glide) {
        mix[i] += own[i] * volume;
        mix[i + 1] += own[i + 1] * volume;
        if (!history.empty()) history[historyEnd++ % kHistory] = own[i] * volume;
    }
    lastVolume = IsSounding() ? target : -1;
}

Mixer& Mixer::Get() { return Scene::Current().Service<Mixer>(); }

Mixer::Mixer() {
    Scene::Current().Every(Phase::Sound, [this] { MixFrame(); });
}

void Mixer::MixFrame() {
    owedFrames += static_cast<double>(Time::RealDelta()) * tempoTrim * kSampleRate;
    const auto frames = static_cast<std::size_t>(owedFrames);
    if (frames == 0) return;
    owedFrames -= static_cast<double>(frames);
    mix.assign(frames * 2, 0);
    for (Voice* voice : voices) voice->AddTo(mix);
    Limit();
    OnMixed.Raise(mix);
}

// Ducks at once for a peak, and recovers over about a tenth of a second.
void Mixer::Limit() {
    constexpr float kCeiling = 0.95f;
    constexpr float kRecovery = 10.0f / kSampleRate;
    const auto peakAt = [&](std::size_t i) { return std::max(std::abs(mix[i]), std::abs(mix[i + 1])); };
    for (std::size_t i = 0; i < mix.size(); i += 2) {
        // A gain that recovery no longer moves, as it soon stops doing, holds until a peak: no need to work it out
        // for each frame.
        if (limiterGain + (1 - limiterGain) * kRecovery == limiterGain) {
            for (; i < mix.size() && !(peakAt(i) * limiterGain > kCeiling); i += 2) {
                mix[i] *= limiterGain;
                mix[i + 1] *= limiterGain;
            }
            if (i == mix.size()) break;
        }
        const float peak = peakAt(i);
        limiterGain += (1 - limiterGain) * kRecovery;
        if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
        mix[i] *= limiterGain;
        mix[i + 1] *= limiterGain;
    }
}

}  // namespace kb
