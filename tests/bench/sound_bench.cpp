#include <benchmark/benchmark.h>

#include "audio/spectrum_extend.h"
#include "engine/core/scene.h"

namespace kb {
namespace {

constexpr float kFrame = 1.0f / 60;

// The packaged theme, streamed and looping, as the music plays in a match.
AudioSource& PlayTheme(SceneObject& object) {
    AudioSource& music = object.Add<AudioSource>();
    music.SetClip(AudioClip::LoadStreamed("tracks/theme"));
    music.loop = true;
    music.Play();
    return music;
}

// Decoding and mixing a frame's share of the music.
void MusicStream(benchmark::State& state) {
    Scene scene;
    PlayTheme(SceneObject::Create("music"));
    for ([[maybe_unused]] const auto& iteration : state) scene.RunFrame(kFrame);
}
BENCHMARK(MusicStream)->Unit(benchmark::kMicrosecond);

// The beat finder's analysis of the music, with the mixing left out.
void MusicSpectrum(benchmark::State& state) {
    Scene scene;
    SceneObject& object = SceneObject::Create("music");
    SpectrumExtend& beats = object.Add<SpectrumExtend>();
    beats.audioSource = &PlayTheme(object);
    scene.RunFrame(kFrame);
    for ([[maybe_unused]] const auto& iteration : state) {
        beats.remainingTime = 0;
        beats.UpdateAnalysis();
    }
}
BENCHMARK(MusicSpectrum)->Unit(benchmark::kMicrosecond);

// The sound of a busy frame of a match: the music, its beats, and a punch every tenth of a second.
void MatchSound(benchmark::State& state) {
    Scene scene;
    SceneObject& object = SceneObject::Create("music");
    object.Add<SpectrumExtend>().audioSource = &PlayTheme(object);
    AudioSource& effects = SceneObject::Create("effects").Add<AudioSource>();
    const auto punch = AudioClip::Load("Sounds/HeavyHit1");
    int frame = 0;
    for ([[maybe_unused]] const auto& iteration : state) {
        if (++frame % 6 == 0) effects.PlayOneShot(punch);
        scene.RunFrame(kFrame);
    }
}
BENCHMARK(MatchSound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
