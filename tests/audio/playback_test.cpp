/*
 * Plays made-up tones and the packaged theme through the music and sound managers, and judges them
 * by what leaves the mixer: its peak level and its frequency. A test builds the interface around a
 * default clip, starts music, runs frames for a while and then listens. The managers are reached
 * through static calls and instance pointers, so the interface has to be built first. Loads are
 * awaited across threads instead, as their status comes back through a callback.
 */
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "audio/spectrum_extend.h"
#include "engine/platform/settings.h"
#include "engine/sound/mixer.h"
#include "engine/sound/wav_file.h"
#include "foundation/files/file_extend.h"
#include "foundation/quality_manager.h"
#include "support/loopback_server.h"
#include "ui/interface_test.h"

namespace kb {
namespace {

// A sine, sounding for the first `share` of every half second.
std::shared_ptr<AudioClip> Tone(std::string name, double hertz, double share = 1, int seconds = 10) {
    auto clip = std::make_shared<AudioClip>(AudioClip{.name = std::move(name)});
    for (int i = 0; i < clip->sampleRate * seconds; ++i) {
        const double time = double(i) / clip->sampleRate;
        // A share of 0.12 sounds for the first 60 ms of each half second; a share of 1 leaves no
        // gap, as the remainder stays below 0.5.
        const double level = std::fmod(time, 0.5) < share * 0.5 ? 26000 : 0;
        clip->samples.push_back(static_cast<std::int16_t>(level * std::sin(2 * kPi * hertz * time)));
    }
    return clip;
}

class PlaybackTest : public InterfaceTest {
protected:
    struct Heard {
        float peak = 0, hertz = 0;
    };

    void BuildWith(std::shared_ptr<AudioClip> theme, bool withToggles = true) {
        Build([&](const Interface& ui) {
            ui.music.defaultClip = theme;
            ui.sound.soundIntro = "";
            if (!withToggles) return;
            RectTransform& column = look::Column(ui.screens);
            ui.music.musicToggle = look::SwitchRow(column, "Music", {}, "Music");
            ui.sound.soundToggle = look::SwitchRow(column, "Sound", {}, "Sound").toggle;
            ui.music.latencySlider = look::SliderRow(column, "Delay", {}, "Delay", 0, 2000, 0, true);
            // The slider counts milliseconds and the manager seconds, so its middle, 1000, means a
            // latency of 1 s.
            ui.music.latencySlider->scaleValue = 0.001f;
            ui.music.latencySlider->autoSaveLoad = false;
        });
    }

    // The left channel of the mix, from now on.
    Heard Listen(float seconds) {
        Heard heard;
        float previous = 0;
        int samples = 0, rises = 0;
        // The handler writes to this call's locals by reference and must not outlive them; the ear
        // it is subscribed under is declared after them, so it is destroyed first.
        const Mortal ear;
        Mixer::Get().OnMixed.Subscribe(&ear, [&](std::span<const float> mix) {
            for (std::size_t i = 0; i < mix.size(); i += 2, ++samples) {
                heard.peak = std::max(heard.peak, std::abs(mix[i]));
                // A sine rises from below zero once a cycle. The exchange keeps the last sample,
                // so a rise between two blocks of the mix counts too.
                rises += std::exchange(previous, mix[i]) < 0 && mix[i] >= 0;
            }
        });
        RunSeconds(seconds);
        // In 0.2 s a 1000 Hz tone rises about 200 times, so one rise more or less moves the answer
        // by 5 Hz, which the tolerance of 10 allows.
        heard.hertz = float(rises) * Mixer::kSampleRate / float(samples);
        return heard;
    }

    // Runs the load routine until it reports its status. If the wait gives up first, the
    // expectation fails and value() throws, which ends the test.
    FileStatus Load(const std::string& id, const std::string& url, bool downloadToPlay = false) {
        std::optional<FileStatus> status;
        const auto report = [&](MusicManager::Clip, FileStatus result) { status = result; };
        MusicManager::instance->StartRoutine(MusicManager::Load(report, id, url, true, downloadToPlay));
        EXPECT_TRUE(AwaitThreads([&] { return status.has_value(); })) << id;
        return status.value();
    }

    // The peak of a Tone after its fade: 26000 / 32768 is 0.793, and 0.75 of that is about 0.595.
    static constexpr float kFull = 0.75f * 26000 / 32768;
};

TEST_F(PlaybackTest, MusicFadesInPausesResumesAndSinksAway) {
    BuildWith(Tone("theme", 1000));
    MusicManager::InitDefaultMusic();
    EXPECT_LT(Listen(0.2f).peak, kFull / 2);
    RunSeconds(0.5f);
    // Asking for the theme while it plays must not restart its fade, or the peak just after would
    // be low.
    MusicManager::InitDefaultMusic();
    EXPECT_NEAR(Listen(0.1f).peak, kFull, 0.02f);

    MusicManager::Pause();
    RunFrames(2);
    const float pausedAt = MusicManager::AudioSourceReal()->Time();
    EXPECT_EQ(Listen(0.5f).peak, 0);
    MusicManager::UnPause(1);
    EXPECT_EQ(MusicManager::AudioSourceReal()->Time(), pausedAt);
    EXPECT_LT(Listen(0.2f).peak, kFull / 2);
    RunSeconds(1);
    EXPECT_NEAR(Listen(0.2f).hertz, 1000, 10);

    MusicManager::Stop({}, true, 1.5f);
    RunSeconds(0.4f);
    const Heard sinking = Listen(0.1f);
    // A straight fall over 1.5 s would still sound near 700 Hz at this point, so the pitch has to
    // drop faster at the start.
    EXPECT_NEAR(sinking.hertz, 370, 40);
    EXPECT_LT(sinking.peak, kFull * 0.6f);
    RunSeconds(1.1f);
    EXPECT_FALSE(MusicManager::IsPlaying());
    // The pitch must come back to 1, or the next clip would start out of tune.
    EXPECT_EQ(MusicManager::AudioSourceReal()->pitch, 1);
}

TEST_F(PlaybackTest, TheLatestRequestWins) {
    BuildWith(Tone("theme", 1000));
    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    std::string calls;
    // Play interrupts this one-second stop halfway, so its callback must stay silent, and the
    // second Play likewise drops the first one's.
    MusicManager::Stop([&] { calls += "stopped "; }, true, 1);
    RunSeconds(0.5f);
    MusicManager::Play([&](bool) { calls += "first "; });
    MusicManager::Play([&](bool) { calls += "second "; });
    RunSeconds(1);
    MusicManager::Init([&](bool) { calls += "other"; }, Tone("other", 500), true);
    RunSeconds(1);
    EXPECT_EQ(calls, "second other");
    EXPECT_NEAR(Listen(0.2f).hertz, 500, 10);
}

TEST_F(PlaybackTest, OnlyTheMusicThatPlaysStaysInMemory) {
    const auto theme = AudioClip::LoadStreamed("tracks/theme");
    BuildWith(theme);
    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    MusicManager::Init({}, Tone("song", 500), true);
    RunSeconds(1);
    EXPECT_FALSE(theme->IsLoaded());
    EXPECT_NEAR(Listen(0.2f).hertz, 500, 10);

    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    EXPECT_TRUE(theme->IsLoaded());
    // The theme is recorded music with no exact peak to expect, so being audible is enough.
    EXPECT_GT(Listen(0.5f).peak, 0.05f);
}

TEST_F(PlaybackTest, TheTogglesSilenceMusicAndEffectsAndNoToggleMeansNoMusic) {
    BuildWith(Tone("theme", 1000));
    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    Press("Music");
    Press("Sound");
    RunSeconds(0.6f);
    SoundManager::Play("PunchHit1");
    EXPECT_EQ(Listen(0.2f).peak, 0);
    Press("Sound");
    // The music is still off, so whatever is heard here is an effect.
    EXPECT_GT(Listen(0.2f).peak, 0.02f);
    Press("Music");
    RunSeconds(0.5f);
    EXPECT_NEAR(Listen(0.1f).peak, kFull, 0.02f);

    Restart();
    BuildWith(Tone("theme", 1000), false);
    MusicManager::InitDefaultMusic();
    // Without toggles the manager still reports music as on and playing; only the mix shows the
    // silence.
    EXPECT_EQ(Listen(1).peak, 0);
    EXPECT_TRUE(MusicManager::IsOn() && MusicManager::IsPlaying());
}

TEST_F(PlaybackTest, TheEleventhEffectGetsAPlayerOfItsOwnForItsLength) {
    BuildWith(nullptr);
    for (int i = 0; i < 11; ++i) SoundManager::Play("PunchHit1");
    EXPECT_EQ(SoundManager::instance->transform.ChildCount(), 11);
    // The extra player is recognised by its name and must vanish by itself, or a busy match would
    // pile up objects.
    EXPECT_TRUE(RunUntil([&] { return !scene->FindObject("TempAudio - PunchHit1"); }));
    RunFrames(2);
    SoundManager::instance->TestComboSound();
    EXPECT_EQ(SoundManager::instance->transform.ChildCount(), AudioClip::LoadAll("Sounds").size());
    SoundManager::instance->UIPlay("Nothing");
    EXPECT_EQ(Logged("no sound file with the name [Nothing]"), 1);
}

TEST_F(PlaybackTest, SongsLoadOrSayWhyNot) {
    BuildWith(Tone("default", 1000));
    // The cases share one build and run in order: the failures come first and must leave the
    // default clip in place, and the success that replaces it comes last.
    const std::tuple<const char*, const char*, FileStatus, const char*> cases[] = {
        {"song", "http://127.0.0.1:1/song.mp3", FileStatus::NotFound, "default"},
        {"../theme", "", FileStatus::Fail, "default"},
        {"absent", "", FileStatus::NotFound, "default"},
        {"theme", "", FileStatus::Success, "theme"},
    };
    for (const auto& [id, url, expected, playing] : cases) {
        EXPECT_EQ(Load(id, url), expected) << id;
        EXPECT_EQ(MusicManager::AudioClip()->name, playing);
    }
}

TEST_F(PlaybackTest, ASongIsDownloadedOnceAndThenComesFromTheCache) {
    LoopbackServer server;
    // WAV bytes are served, yet the cached file is called song.mp3, so the format cannot be told
    // from the extension.
    server.Serve("/song", std::string(AsText(EncodeWav(*Tone("", 500, 1, 31)))));
    BuildWith(Tone("default", 1000));
    Spawn<FileExtend>();
    Settings::Set("online", "false");
    EXPECT_EQ(Load("song", server.Url("/song"), true), FileStatus::NoInternet);
    Settings::Set("online", "true");
    EXPECT_EQ(Load("song", server.Url("/gone"), true), FileStatus::Fail);
    EXPECT_EQ(MusicManager::AudioClip()->name, "default");
    EXPECT_EQ(Load("song", server.Url("/song"), true), FileStatus::Success);
    EXPECT_EQ(Load("song", ""), FileStatus::Success);
    RunSeconds(1);
    EXPECT_NEAR(Listen(0.2f).hertz, 500, 10);

    // Another clip takes over first, so that the next load has to bring the song back rather than
    // find it current.
    MusicManager::instance->StartRoutine(MusicManager::DoPlay("tracks/theme", true));
    ASSERT_TRUE(AwaitThreads([] { return MusicManager::AudioClip()->name == "theme"; }));
    Settings::Set("online", "false");
    // Offline, and with an address the server does not serve, only the cached copy can succeed.
    EXPECT_EQ(Load("song", server.Url("/gone")), FileStatus::Success);
    EXPECT_EQ(Load("copy", "file://" + (dataFolder / "song.mp3").string()), FileStatus::Success);
}

TEST_F(PlaybackTest, MusicThatNeverStartsOrNeverMovesOnFailsAfterFiveSeconds) {
    BuildWith(nullptr);
    std::vector<bool> answers;
    // A null clip never starts; the stuck one starts, but a pitch of 0 keeps its time from moving
    // on. Each has its own error.
    for (const auto& [clip, error] : {std::pair{MusicManager::Clip(), "Play Music failed!"},
                                      {Tone("stuck", 1000), "Play Music -> wait latency failed!"}}) {
        MusicManager::AudioSourceReal()->SetClip(clip);
        MusicManager::Play([&answers](bool playing) { answers.push_back(playing); });
        MusicManager::SetPitch(0, 0);
        // Checks at 4.9 s and 5.1 s bracket the five-second limit.
        RunSeconds(4.9f);
        EXPECT_EQ(Logged(error), 0);
        RunSeconds(0.2f);
        EXPECT_EQ(Logged(error), 1);
    }
    EXPECT_EQ(answers, (std::vector{false, false}));
}

TEST_F(PlaybackTest, TheLatencyIsKeptAndHoldsBackTheFadeIn) {
    BuildWith(nullptr);
    EXPECT_FLOAT_EQ(MusicManager::instance->latencySlider->ScaleValue(), 0.125f);
    // The press lands mid-slider, at about 1000 ms. The slider does not save itself, so the value
    // found after the restart was kept by other means.
    Press("Delay");
    Restart();
    BuildWith(Tone("theme", 1000));
    EXPECT_NEAR(MusicManager::latency, 1, 0.01f);
    MusicManager::InitDefaultMusic();
    EXPECT_EQ(Listen(0.95f).peak, 0);
    EXPECT_GT(Listen(0.4f).peak, kFull / 2);
}

TEST_F(PlaybackTest, ADelayedStartAndAChangeOfPitchGoOnWhileTimeStandsStill) {
    BuildWith(Tone("theme", 1000));
    MusicManager::Init({}, MusicManager::instance->defaultClip, false);
    Time::SetScale(0);
    MusicManager::Play({}, 2, true, 0, 0.5f);
    RunSeconds(0.4f);
    EXPECT_FALSE(MusicManager::IsPlaying());
    RunSeconds(0.6f);
    // One second has passed and the start took half of it, so the clip is 0.5 s beyond its
    // starting point of 2 s.
    EXPECT_NEAR(MusicManager::AudioSourceReal()->Time(), 2.5f, 0.05f);

    int steps = 0;
    bool done = false;
    MusicManager::SetPitch(
        1.5f, 0.5f, [&] { done = true; }, [&](float) { ++steps; });
    RunSeconds(0.6f);
    EXPECT_TRUE(done && steps > 20);
    EXPECT_NEAR(Listen(0.2f).hertz, 1500, 10);
    MusicManager::SetPitch(0.5f, 0);
    EXPECT_NEAR(Listen(0.4f).hertz, 500, 30);
}

TEST_F(PlaybackTest, EveryWindowReadsASineAtItsLevel) {
    // Exactly 50 cycles fit into 4096 samples, which puts the tone dead on a bin of a transform of
    // that length.
    constexpr double kTenthBand = 50 * Mixer::kSampleRate / 4096.0;
    BuildWith(Tone("theme", kTenthBand));
    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    using enum SpectrumWindow;
    for (const SpectrumWindow window : {Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris}) {
        SpectrumExtend::instance->method = window;
        RunSeconds(0.2f);
        EXPECT_NEAR(SpectrumExtend::instance->lastValue, 5 * kFull, 0.05f) << static_cast<int>(window);
    }
}

TEST_F(PlaybackTest, AClickTrackBeatsOnItsClicksAndOnlyThere) {
    BuildWith(Tone("clicks", 107.7, 0.12));
    MusicManager::InitDefaultMusic();
    RunSeconds(0.9f);
    std::set<int> clicks;
    SpectrumExtend::OnRhythmHandle.Subscribe(scene.get(), [&](float /*value*/) {
        const float time = MusicManager::AudioSourceReal()->Time();
        EXPECT_LT(std::fmod(time, 0.5f), 0.15f) << time;
        // Numbers the half seconds: a beat at 1.02 s is click 2. Listening from 0.9 s to 3.9 s
        // covers the clicks at 1.0 to 3.5 s, which are 2 to 7.
        clicks.insert(static_cast<int>(time * 2));
    });
    RunSeconds(3);
    EXPECT_THAT(clicks, testing::ElementsAre(2, 3, 4, 5, 6, 7));

    clicks.clear();
    // This second covers the clicks at 4.0 and 4.5 s, so the silence is due to the quality setting
    // and not to a gap in the track.
    QualityManager::quality = 0;
    RunSeconds(1);
    QualityManager::quality = 3;
    SpectrumExtend::instance->audioSource = nullptr;
    RunSeconds(20);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PlaybackTest, TheThemeBeatsOnItsKickDrumRightAcrossTheLoop) {
    constexpr float kBeat = 60.0f / 140;
    constexpr int kBeatsInLoop = 160;
    BuildWith(AudioClip::Load("tracks/theme"));
    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    std::set<int> beats;
    SpectrumExtend::OnRhythmHandle.Subscribe(scene.get(), [&](float /*value*/) {
        const float time = MusicManager::AudioSourceReal()->Time();
        // A beat lasts about 0.43 s, so one announced early would fall late in the beat before it
        // and fail here.
        EXPECT_LT(std::fmod(time, kBeat), 0.2f) << time;
        beats.insert(static_cast<int>(time / kBeat));
    });
    // One loop is 160 beats, about 68.6 s. Starting a second in, the run crosses the loop's end
    // and picks up the opening beats after it.
    RunSeconds(kBeat * kBeatsInLoop);
    EXPECT_GE(beats.size(), kBeatsInLoop - 1u) << "only a clip's very first beat goes unannounced";
}

}  // namespace
}  // namespace kb
