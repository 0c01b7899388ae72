/*
 * Runs the tool that turns an audio clip into chart notes inside a test scene, then checks feature
 * extraction on generated samples. In the scene tests a scripted analyzer replaces the real one:
 * Start files a request, the next frames let the creator work, and the callback adds notes and
 * status to a list. Requests filed before a frame are expected back in the order they were made,
 * and whole lists are compared, so a missing or extra answer shows too.
 */
#include "songs/charts/midi_creator.h"

#include <gmock/gmock.h>

#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/sound/audio_analyzer.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::pair<float, int>>;
using Answer = std::pair<Notes, FileStatus>;

// Hears in a clip what the test has put under its name, and stalls on any other.
struct ScriptedAnalyzer : AudioAnalyzer {
    // The values lie on both sides of the limits the tests expect. Of the onsets, 0.5 and 1 are
    // too early to appear in an answer, 1.6 follows 1.5 by just 0.1 s, and 2 has strength 0.4,
    // which the slider must be lowered to admit. The chroma at 3 lasts 0.1 s and is left out.
    std::map<std::string, std::vector<FeatureTrack>> heard{
        {"song",
         {{"Beats", std::vector<BeatFeature>{{1, 119}, {2.5f, 120.9f}}},
          {"Onsets", std::vector<OnsetFeature>{{0.5f, 1}, {1, 1}, {1.5f, 1}, {1.6f, 1}, {2, 0.4f}}},
          {"Chroma", std::vector<ChromaFeature>{{1.25f, 1, 7}, {3, 0.1f, 2}}}}},
        {"other", {{"Onsets", std::vector<OnsetFeature>{{9, 1}}}}},
        {"silence", {{"Beats", std::vector<BeatFeature>()}, {"Onsets", std::vector<OnsetFeature>()}}},
        {"broken", {}}};

    // An unknown name leaves isDone false for good, with progress stuck at 0.425, which the status
    // line shows as 42%.
    std::shared_ptr<AudioAnalysis> Analyze(std::shared_ptr<const AudioClip> clip, int) override {
        auto analysis = std::make_shared<AudioAnalysis>();
        analysis->progress = 0.425f;
        analysis->isDone = heard.contains(clip->name);
        if (analysis->isDone) analysis->tracks = heard[clip->name];
        return analysis;
    }
};

class CreatorTest : public SceneTest {
protected:
    static std::shared_ptr<AudioClip> Clip(const std::string& name) {
        return std::make_shared<AudioClip>(AudioClip{name});
    }

    void Start(const std::string& name) {
        MidiHelper::GetNotesByClip(
            [this](const Chart& chart, FileStatus status) {
                // The entry is added before any note is copied, so a failed request still leaves
                // an empty list with its status.
                Notes& notes = answers.emplace_back(Notes(), status).first;
                for (const auto& note : chart) notes.emplace_back(note->atTime, note->noteKey);
            },
            Clip(name));
    }

    std::vector<Answer> answers;
    MidiHelper& helper = Spawn<MidiHelper>();
    // The fields are filled while the object is inactive, before the creator's hooks can read
    // them.
    MidiCreator& creator = Spawn<MidiCreator>([this](MidiCreator& tool) {
        tool.audioAnalyzer = &Spawn<ScriptedAnalyzer>();
        tool.toggleBeat = &Spawn<Toggle>();
        tool.toggleChroma = &Spawn<Toggle>();
        tool.sliderOnset = &Spawn<Slider>();
    });
};

TEST_F(CreatorTest, TheControlsChooseWhichFeaturesBecomeNotes) {
    Start("song");
    RunFrames();
    // At this value the onset of strength 1 at 1.5 s passes as key 13 and the one of 0.4 does not.
    EXPECT_EQ(creator.sliderOnset->Value(), 0.85f);
    creator.sliderOnset->SetValue(0.1f);
    creator.toggleBeat->SetIsOn(true);
    creator.toggleChroma->SetIsOn(true);
    Start("song");
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(Answer({{1.5f, 13}}, FileStatus::Success),
                                     Answer({{1.25f, 7}, {1.5f, 13}, {2, 13}, {2.5f, 12}}, FileStatus::Success)));
    EXPECT_EQ(Logged("Beats BPM: 119.00 totalNotes 2 firstNote: 01.00"), 1);
}

TEST_F(CreatorTest, ARunNeverAnswersWithAnothersNotes) {
    creator.getNoteByBeat = true;
    for (const char* name : {"song", "other", "broken", "silence"}) Start(name);
    RunFrames();
    creator.audioAnalyzer = nullptr;
    Start("song");
    RunFrames();
    // Three ways to have no notes: "broken" has no tracks, "silence" has tracks without features,
    // and the last request finds no analyzer.
    const Answer failed({}, FileStatus::Fail);
    EXPECT_THAT(answers, ElementsAre(Answer({{1.5f, 13}, {2.5f, 12}}, FileStatus::Success),
                                     Answer({{9, 13}}, FileStatus::Success), failed, failed, failed));
}

TEST_F(CreatorTest, ThreeSecondsWithoutProgressFail) {
    std::string status;
    MidiCreator::OnStatusChanged.Subscribe(&helper, [&](std::string text) { status = text; });
    // A leftover count, to show that giving up resets it.
    creator.totalNote = 5;
    creator.Analyze(Clip("endless"));
    RunSeconds(2.9f);
    EXPECT_EQ(status, "Analyzing... 42%");
    RunSeconds(0.2f);
    EXPECT_EQ(status, "Creat notes falied...!");
    EXPECT_EQ(creator.totalNote, 0);
}

TEST_F(CreatorTest, AFileNeedsMoreNotesThanAskedFor) {
    std::vector<std::string> paths;
    // The clip yields one note at the default slider, so asking for 1 fails with an empty path and
    // asking for 0 succeeds.
    for (const int least : {1, 0}) {
        MidiCreator::CreatMidiFile([&](std::string path, FileStatus) { paths.push_back(path); }, Clip("song"), least);
    }
    RunFrames();
    EXPECT_THAT(paths, ElementsAre("", dataFolder / "song.mid"));
    EXPECT_EQ(Logged("Notes is NULL or EMPTY or LOWER than 1 notes require"), 1);
}

TEST(AudioFeatures, TonesHaveTheirPitchClassAndLength) {
    AudioClip clip{"tones", 22050};
    // One second each of silence, A, silence and C, so the tones start at 1 and 3 s with pitch
    // classes 9 and 0.
    for (const float hertz : {0.0f, 220.0f, 0.0f, 523.25f}) {
        for (int i = 0; i < clip.sampleRate; ++i) {
            clip.samples.push_back(static_cast<std::int16_t>(9000 * std::sin(2.0 * kPi * hertz * i / clip.sampleRate)));
        }
    }
    std::vector<float> progress;
    const auto tracks = ExtractFeatures(clip, 3, [&](float fraction) { progress.push_back(fraction); });
    const auto tone = [](float time, int pitchClass) {
        return testing::FieldsAre(testing::FloatNear(time, 0.06f), testing::FloatNear(1, 0.12f), pitchClass);
    };
    EXPECT_THAT(std::get<std::vector<ChromaFeature>>(tracks.at(2).features), ElementsAre(tone(1, 9), tone(3, 0)));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST(AudioFeatures, SilenceHasNoneWhateverItsRateAndLength) {
    // The same 40000 samples last hours at rate 1 and a fraction of a millisecond at the highest
    // rate.
    for (const int rate : {1, 8000, 2'000'000'000}) {
        for (const std::size_t length : {0, 2, 40000}) {
            for (const FeatureTrack& track :
                 ExtractFeatures({"", rate, 2, std::vector<std::int16_t>(length)}, 3, [](float) {})) {
                EXPECT_TRUE(std::visit([](const auto& features) { return features.empty(); }, track.features)) << rate;
            }
        }
    }
}

}  // namespace
}  // namespace kb
