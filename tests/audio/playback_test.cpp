#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "audio/spectrum_extend.h"
#include "engine/sound/mixer.h"
#include "foundation/files/file_status.h"
#include "foundation/quality_manager.h"
#include "ui/interface_test.h"

namespace kb {
namespace {

// Ten seconds of a sine, sounding for the first `share` of every half second.
std::shared_ptr<AudioClip> Tone(std::string name, double hertz, double share = 1) {
    auto clip = std::make_shared<AudioClip>(AudioClip{.name = std::move(name)});
    for (int i = 0; i < clip->sampleRate * 10; ++i) {
        const double time = double(i) / clip->sampleRate;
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
        });
    }

    // The left channel of the mix, from now on.
    Heard Listen(float seconds) {
        Heard heard;
        float previous = 0;
        int samples = 0, rises = 0;
        const Mortal ear;
        Mixer::Get().OnMixed.Subscribe(&ear, [&](std::span<const float> mix) {
            for (std::size_t i = 0; i < mix.size(); i += 2, ++samples) {
                heard.peak = std::max(heard.peak, std::abs(mix[i]));
                rises += std::exchange(previous, mix[i]) < 0 && mix[i] >= 0;
            }
        });
        RunSeconds(seconds);
        heard.hertz = float(rises) * Mixer::kSampleRate / float(samples);
        return heard;
    }

    static constexpr float kFull = 0.75f * 26000 / 32768;
};

TEST_F(PlaybackTest, MusicFadesInPausesResumesAndSinksAway) {
    BuildWith(Tone("theme", 1000));
    MusicManager::InitDefaultMusic();
    EXPECT_LT(Listen(0.1f).peak, kFull / 2);
    RunSeconds(0.5f);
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
    EXPECT_NEAR(sinking.hertz, 370, 40);
    EXPECT_LT(sinking.peak, kFull * 0.6f);
    RunSeconds(1.1f);
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_EQ(MusicManager::AudioSourceReal()->pitch, 1);
}

TEST_F(PlaybackTest, TheLatestRequestWins) {
    BuildWith(Tone("theme", 1000));
    MusicManager::InitDefaultMusic();
    RunSeconds(1);
    std::string calls;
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
    EXPECT_GT(Listen(0.2f).peak, 0.02f);
    Press("Music");
    RunSeconds(0.5f);
    EXPECT_NEAR(Listen(0.1f).peak, kFull, 0.02f);

    Restart();
    BuildWith(Tone("theme", 1000), false);
    MusicManager::InitDefaultMusic();
    EXPECT_EQ(Listen(1).peak, 0);
    EXPECT_TRUE(MusicManager::IsOn() && MusicManager::IsPlaying());
}

TEST_F(PlaybackTest, TheEleventhEffectGetsAPlayerOfItsOwnForItsLength) {
    BuildWith(nullptr);
    for (int i = 0; i < 11; ++i) SoundManager::Play("PunchHit1");
    EXPECT_EQ(SoundManager::instance->transform.ChildCount(), 11);
    EXPECT_TRUE(RunUntil([&] { return !scene->FindObject("TempAudio - PunchHit1"); }));
    SoundManager::Play("Nothing");
    EXPECT_EQ(Logged("no sound file with the name [Nothing]"), 1);
}

TEST_F(PlaybackTest, SongsLoadOrSayWhyNot) {
    BuildWith(Tone("default", 1000));
    const std::tuple<const char*, const char*, FileStatus, const char*> cases[] = {
        {"song", "http://127.0.0.1:1/song.mp3", FileStatus::NotFound, "default"},
        {"../theme", "", FileStatus::Fail, "default"},
        {"absent", "", FileStatus::NotFound, "default"},
        {"theme", "", FileStatus::Success, "theme"},
    };
    for (const auto& [id, url, expected, playing] : cases) {
        std::optional<FileStatus> status;
        const auto report = [&](MusicManager::Clip, FileStatus result) { status = result; };
        MusicManager::instance->StartRoutine(MusicManager::Load(report, id, url, true, false));
        ASSERT_TRUE(AwaitThreads([&] { return status.has_value(); })) << id;
        EXPECT_EQ(*status, expected) << id;
        EXPECT_EQ(MusicManager::AudioClip()->name, playing);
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
        clicks.insert(static_cast<int>(time * 2));
    });
    RunSeconds(3);
    EXPECT_THAT(clicks, testing::ElementsAre(2, 3, 4, 5, 6, 7));

    clicks.clear();
    QualityManager::quality = 0;
    RunSeconds(1);
    QualityManager::quality = 3;
    SpectrumExtend::instance->audioSource = nullptr;
    RunSeconds(20);
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace kb
