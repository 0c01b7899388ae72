#include "engine/platform/sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/quiet_stderr.h"
#include "engine/sound/mixer.h"

namespace kb {
namespace {

constexpr int kChannels = 2;
constexpr float kBytesPerSecond = Mixer::kSampleRate * kChannels * sizeof(float);
// Seconds left in the queue when a frame's mix arrives: enough to ride out a slow frame, too little to hear as lag.
constexpr float kCushion = 0.04f;
constexpr float kLongestQueue = 0.25f;
constexpr float kLargestTrim = 0.02f;

}  // namespace

SoundOutput::SoundOutput() {
    SDL_AudioSpec format{};
    format.freq = Mixer::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = 512;
    {
        const QuietStderr quiet;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (!device) {
        Log::Info("No sound card; playing silently");
        return;
    }
    averageQueued = kCushion;
    SDL_PauseAudioDevice(device, 0);
    Mixer::Get().OnMixed.Subscribe(this, &SoundOutput::Play);
}

SoundOutput::~SoundOutput() {
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Play(std::span<const float> mix) {
    float queued = static_cast<float>(SDL_GetQueuedAudioSize(device)) / kBytesPerSecond;
    if (queued > kLongestQueue) return;
    if (queued == 0) {
        // One gap after a stall is better than crackling all the way back up.
        const std::vector<float> silence(static_cast<std::size_t>(kCushion * Mixer::kSampleRate) * kChannels);
        SDL_QueueAudio(device, silence.data(), std::span(silence).size_bytes());
        queued = kCushion;
    }
    SDL_QueueAudio(device, mix.data(), mix.size_bytes());
    averageQueued += (queued - averageQueued) * 0.05f;
    Mixer::Get().tempoTrim = 1 + std::clamp(kCushion - averageQueued, -kLargestTrim, kLargestTrim);
}

}  // namespace kb
