/*
 * Plays clips through the mixer and compares the sound with values known from elsewhere. Streamed
 * clips are held against fully decoded ones, a loop against its own samples, and spectra against a
 * full analysis or a tone's frequency. The mixer's output is collected by subscribing to OnMixed
 * and then running the scene, which moves the sound along. Many comparisons are exact, so a change
 * in rounding or in block handling fails them.
 */
#include "engine/sound/mixer.h"

#include <array>

#include "engine/core/frame_time.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/wav_file.h"
#include "support/scene_test.h"

namespace kb {
namespace {

// One second of mono sound near full scale. A whole number of hertz completes whole waves in that
// second, so the clip loops without a jump.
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
    // The order matters: leaps ahead, the very end, back to the start, and a short step back from
    // 300,001 to 299,000, so the stream has to seek both ways.
    for (const std::size_t start :
         {0uL, 1'000'003uL, whole->FrameCount() - kStretch, 0uL, 77'777uL, 300'001uL, 299'000uL, 50uL, 2'000'000uL}) {
        for (std::size_t i = start; i < start + kStretch; ++i) ASSERT_EQ(streamed->FrameAt(i), whole->FrameAt(i)) << i;
    }
    // Put away while it decodes ahead.
    for (std::size_t start = 0; start < 2'000'000; start += 250'000) {
        EXPECT_EQ(AudioClip::LoadStreamed("tracks/theme")->FrameAt(start), whole->FrameAt(start)) << start;
    }
}

TEST_F(Mixing, FramesReadInBlocksAreTheFramesReadOneAtATime) {
    // Reading by frame uses a stream of its own, so it cannot disturb where the block reads have
    // got to.
    const auto byBlock = AudioClip::LoadStreamed("tracks/theme"), byFrame = AudioClip::LoadStreamed("tracks/theme");
    const auto whole = AudioClip::Load("tracks/theme");
    const std::size_t end = whole->FrameCount();
    std::array<AudioClip::Frame, 700> block{};
    for (const std::size_t start : {0uL, 1uL, 1'000'003uL, end - 1500, 0uL, 77'777uL, 300'001uL, 299'000uL, 2uL}) {
        for (const auto* clip : {byBlock.get(), whole.get()}) {
            for (std::size_t at = start; at < std::min(start + 5000, end);) {
                // May return fewer frames than the block holds, so the loop advances by the count.
                // A count of zero before the end would loop forever, which the assertion stops.
                const std::size_t count = clip->ReadFrames(at, block);
                ASSERT_GT(count, 0u) << at;
                for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(block[i], byFrame->FrameAt(at + i)) << at + i;
                at += count;
            }
        }
    }
    EXPECT_EQ(byBlock->ReadFrames(end, block), 0u);
    // One frame is left, so just that one is returned despite room for 700.
    EXPECT_EQ(whole->ReadFrames(end - 1, block), 1u);
}

TEST_F(Mixing, AStreamedLoopMixesAsTheDecodedClipDoesAtAnyPitch) {
    std::vector<float> mixes[2];
    const std::shared_ptr<AudioClip> clips[2] = {AudioClip::LoadStreamed("tracks/theme"),
                                                 AudioClip::Load("tracks/theme")};
    for (const int kind : {0, 1}) {
        source.SetClip(clips[kind]);
        source.loop = true;
        source.volume = 0.5f;
        source.pitch = 0.73f;
        // Half a second from the end at pitch 0.73 lasts about 0.68 seconds, so the loop wraps
        // within the first RunSeconds. The later seek to 0.2 before the end makes it wrap again at
        // pitch 1.
        source.SetTime(clips[kind]->Length() - 0.5f);
        source.Play();
        Mixer::Get().OnMixed.Subscribe(scene.get(), [&](std::span<const float> mix) {
            mixes[kind].insert(mixes[kind].end(), mix.begin(), mix.end());
        });
        RunSeconds(1);
        source.pitch = 1.31f;
        RunSeconds(0.5f);
        source.pitch = 1;
        RunSeconds(0.3f);
        source.SetTime(clips[kind]->Length() - 0.2f);
        RunSeconds(0.4f);
        source.Stop();
        // The callback refers to this round's kind, so it must be gone before the round ends;
        // otherwise the second clip would also feed it.
        Mixer::Get().OnMixed.Unsubscribe(scene.get());
    }
    ASSERT_EQ(mixes[0].size(), mixes[1].size());
    EXPECT_TRUE(mixes[0] == mixes[1]);
    // Two silent mixes would be equal as well.
    EXPECT_GT(*std::ranges::max_element(mixes[0]), 0.01f);
}

TEST_F(Mixing, AtTheMixersOwnRateEachFrameOfALoopIsMixedAsItIs) {
    const auto clip = Tone(1000, Mixer::kSampleRate);
    clip->samples.resize(1001);  // Its loop ends between two of the mixer's blocks.
    source.SetClip(clip);
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    std::vector<float> mix;
    Mixer::Get().OnMixed.Subscribe(
        scene.get(), [&](std::span<const float> some) { mix.insert(mix.end(), some.begin(), some.end()); });
    RunSeconds(0.2f);
    // The mix holds two values per frame, left and right, so this asks for more than three full
    // passes of the loop.
    ASSERT_GT(mix.size(), 2 * 3 * clip->samples.size());
    for (std::size_t i = 0; i < mix.size(); i += 2) {
        // Frame 1001 wraps to sample 0. Both factors are powers of two, so the products are exact
        // in float and can be compared without a margin.
        const float wanted = 1.0f / 32768 * static_cast<float>(clip->samples[i / 2 % clip->samples.size()]) * 0.5f;
        ASSERT_EQ(mix[i], wanted) << i / 2;
        ASSERT_EQ(mix[i + 1], wanted) << i / 2;
    }
}

TEST_F(Mixing, TheSpectrumComputesOnlyTheBinsReadAndReadsTheSameValues) {
    source.SetClip(AudioClip::LoadStreamed("tracks/theme"));
    source.Play();
    for (int step = 0; step < 5; ++step) {
        RunSeconds(0.37f);  // Leaves the ring's end anywhere.
        // The marker -1 is no possible magnitude, so bins that were left alone can be told from
        // computed ones.
        std::vector<float> all(2048), some(2048, -1.0f);
        source.GetSpectrum(all);
        // A step of 5 and a count of 64 read bins 0, 5, 10 and so on up to 315. The full read
        // names no window, so the match also requires its default to be Blackman.
        source.GetSpectrum(some, SpectrumWindow::Blackman, {5, 64});
        for (std::size_t bin = 0; bin < all.size(); ++bin) {
            const bool read = bin % 5 == 0 && bin / 5 < 64;
            ASSERT_EQ(some[bin], read ? all[bin] : -1.0f) << bin;
        }
    }
}

TEST(Spectra, ARingIsAnalysedAsTheBlockThatItEndsWith) {
    std::vector<float> ring(8192);
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = std::sin(0.01f * static_cast<float>(i * i % 977));
    SpectrumAnalyser analyser(4096, SpectrumWindow::Hanning);
    for (const std::size_t end : {0uL, 100uL, 4096uL, 8191uL, 8192uL + 5000uL}) {
        std::vector<float> block(4096), fromBlock(2048), fromRing(2048);
        // The block's last sample is the one before end. For end 100 it takes 4196 to 8191 and
        // then 0 to 99. Adding the ring's size first keeps the unsigned subtraction from going
        // below zero when end is 0.
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = ring[(end + ring.size() - 4096 + i) % ring.size()];
        analyser.Analyse(block, fromBlock);
        analyser.AnalyseRing(ring, end, fromRing);
        EXPECT_EQ(fromBlock, fromRing) << end;
    }
}

TEST_F(Mixing, AToneLandsInItsBinAndAHalvedPitchHalvesIt) {
    source.SetClip(Tone(1000));
    // Needed because the two rounds use 0.8 + 0.4 seconds of a clip that lasts one.
    source.loop = true;
    source.Play();
    std::vector<float> bins(2048);
    source.GetSpectrum(bins);
    // 2048 bins come from 4096 samples. At 44100 a second, 1000 Hz falls at 1000 * 4096 / 44100 =
    // 92.9 and 500 Hz at 46.4, which round to these bins.
    for (const auto& [pitch, bin] : {std::pair{1.0f, 93}, {0.5f, 46}}) {
        source.pitch = pitch;
        // Far longer than the analysed samples last, so nothing of the previous pitch is left
        // among them.
        RunSeconds(0.8f);
        source.GetSpectrum(bins);
        EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), bin);
        // The margin leaves room for a tone that lies between two bins and so peaks a little below
        // 1.
        EXPECT_NEAR(bins[bin], 1, 0.12);
    }
}

TEST_F(Mixing, ThePositionKeepsRealTimeThroughSeekPauseAndEnd) {
    // Sound must go on while game time stands still.
    Time::SetScale(0);
    source.SetClip(Tone(440));
    source.SetTime(0.25f);
    source.Play();
    RunSeconds(0.25f);
    source.Pause();
    RunSeconds(1);
    // 0.25 from the seek plus 0.25 played; the paused second adds nothing.
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3);
    source.Play();
    // Reaches 0.95 of the one second clip; the next 0.1 passes its end.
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
    // Started together and so in phase: six tones near full scale would add up to almost 6 if
    // nothing held them back.
    for (int i = 0; i < 6; ++i) source.PlayOneShot(Tone(200));
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.5f);
    // The lower side matters too: the mix must be held just under full scale, not made quiet.
    EXPECT_NEAR(peak, 0.95f, 0.01);
}

TEST(Clips, AWavReadsBackAndBrokenFilesAreRefused) {
    const auto tone = Tone(440);
    const Bytes wav = EncodeWav(*tone);
    EXPECT_EQ(AudioClip::Decode(wav, "")->samples, tone->samples);
    // 44 bytes are the header alone, so a file with no samples is refused as well.
    for (std::size_t length = 0; length <= 44; ++length)
        EXPECT_FALSE(AudioClip::Decode(std::span(wav).first(length), ""));
    // These start like Ogg, tagged MP3 and bare MP3 files, so recognising the opening bytes is not
    // enough to accept one.
    for (const char* junk : {"OggS nothing", "ID3 nothing", "\xFF\xFB nothing"})
        EXPECT_FALSE(AudioClip::Decode(AsBytes(junk), ""));
}

}  // namespace
}  // namespace kb
