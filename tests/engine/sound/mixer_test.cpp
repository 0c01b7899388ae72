#include "engine/sound/mixer.h"

#include "engine/core/frame_time.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/wav_file.h"
#include "support/scene_test.h"

namespace kb {
namespace {

std::shared_ptr<AudioClip> Tone(float hertz, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>(AudioClip{"tone", rate, 1});
    for (int i = 0; i < rate; ++i) clip->samples.push_back(std::int16_t(32767 * std::sin(2 * M_PI * hertz * i / rate)));
    return clip;
}

class Mixing : public SceneTest {
protected:
    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(Mixing, AStreamedClipHasTheFramesOfTheDecodedOneWhereverItIsRead) {
    const auto whole = AudioClip::Load("tracks/theme"), streamed = AudioClip::LoadStreamed("tracks/theme");
    ASSERT_EQ(streamed->FrameCount(), whole->FrameCount());
    constexpr std::size_t kStretch = 5000;
    for (const std::size_t start :
         {0uL, 1'000'003uL, whole->FrameCount() - kStretch, 0uL, 77'777uL, 300'001uL, 299'000uL, 50uL, 2'000'000uL}) {
        for (std::size_t i = start; i < start + kStretch; ++i) ASSERT_EQ(streamed->FrameAt(i), whole->FrameAt(i)) << i;
    }
}

TEST_F(Mixing, AToneLandsInItsBinAndAHalvedPitchHalvesIt) {
    source.SetClip(Tone(1000));
    source.loop = true;
    source.Play();
    std::vector<float> bins(2048);
    source.GetSpectrum(bins);
    for (const auto& [pitch, bin] : {std::pair{1.0f, 93}, {0.5f, 46}}) {
        source.pitch = pitch;
        RunSeconds(0.8f);
        source.GetSpectrum(bins);
        EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), bin);
        EXPECT_NEAR(bins[bin], 1, 0.12);
    }
}

TEST_F(Mixing, ThePositionKeepsRealTimeThroughSeekPauseAndEnd) {
    Time::SetScale(0);
    source.SetClip(Tone(440));
    source.SetTime(0.25f);
    source.Play();
    RunSeconds(0.25f);
    source.Pause();
    RunSeconds(1);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3);
    source.Play();
    RunSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Mixing, PiledUpOneShotsNeverClip) {
    float peak = 0;
    Mixer::Get().OnMixed.Subscribe(scene.get(), [&](std::span<const float> mix) {
        for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    });
    for (int i = 0; i < 6; ++i) source.PlayOneShot(Tone(200));
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.5f);
    EXPECT_NEAR(peak, 0.95f, 0.01);
}

TEST(Clips, AWavReadsBackAndBrokenFilesAreRefused) {
    const auto tone = Tone(440);
    const Bytes wav = EncodeWav(*tone);
    EXPECT_EQ(AudioClip::Decode(wav, "")->samples, tone->samples);
    for (std::size_t length = 0; length <= 44; ++length)
        EXPECT_FALSE(AudioClip::Decode(std::span(wav).first(length), ""));
    for (const char* junk : {"OggS nothing", "ID3 nothing", "\xFF\xFB nothing"})
        EXPECT_FALSE(AudioClip::Decode(AsBytes(junk), ""));
}

}  // namespace
}  // namespace kb
