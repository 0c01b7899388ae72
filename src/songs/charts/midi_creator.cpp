/*
 * Turns what an analyser hears in an audio clip into a chart, and can save that chart as a MIDI
 * file. Analyze and CreatMidiFile both start the DOCreatNotes routine and differ in the callback
 * they give it: one keeps counts, the other exports. The routine follows the analysis over many
 * frames, runs the feature tracks through NoteCollector, thins the notes, sets their types and
 * publishes them in NoteDatas before it calls back. The analyser, switches and filters come from
 * `instance`, so WhenCreated has to run first; progress goes out through the static events.
 */
#include "songs/charts/midi_creator.h"

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/sound/audio_analyzer.h"

namespace kb {
namespace {

const ResetWithScene reset(MidiCreator::NoteDatas, MidiCreator::BPM, MidiCreator::IsDebugMode);

constexpr int kAnalysisDetail = 3;
constexpr float kStallLimit = 3;  // Seconds.
constexpr float kLeadIn = 1;      // Seconds at the start of a clip that get no notes.
// Notes from tones use their pitch class, 0 to 11, as the key, so these two stay apart from them.
constexpr int kBeatKey = 12, kOnsetKey = 13;
constexpr std::uint16_t kTicksPerQn = 480;
constexpr std::uint32_t kMicrosPerQn = 500'000;
constexpr const char* kFailed = "Creat notes falied...!";

// The list must not be empty, or this divides 0 by 0; the callers return before that.
template <class Feature>
float Average(const std::vector<Feature>& features, float Feature::*value) {
    double sum = 0;
    for (const Feature& feature : features) sum += feature.*value;
    return static_cast<float>(sum / static_cast<double>(features.size()));
}

// Turns the kinds of feature that the tool has switched on into notes.
struct NoteCollector {
    const MidiCreator& tool;
    std::string trackName;
    Chart notes;

    void operator()(const std::vector<BeatFeature>& beats) {
        if (!tool.getNoteByBeat || beats.empty()) return;
        MidiCreator::BPM = static_cast<int>(std::floor(Average(beats, &BeatFeature::bpm)));
        Announce("BPM", static_cast<float>(MidiCreator::BPM), beats.size(), beats.front().time);
        for (const BeatFeature& beat : beats) Add({.atTime = beat.time, .noteKey = kBeatKey});
    }

    // The threshold follows the clip's own loudness: with an average strength of 2 and a filter of
    // 0.85, an onset needs more than 1.7. If all strengths are 0, none passes.
    void operator()(const std::vector<OnsetFeature>& onsets) {
        if (!tool.getNoteByOnset || onsets.empty()) return;
        const float average = Average(onsets, &OnsetFeature::strength);
        Announce("avgStrength", average, onsets.size(), onsets.front().time);
        for (const OnsetFeature& onset : onsets) {
            if (onset.strength > tool.onsetStrengthFilter * average) Add({.atTime = onset.time, .noteKey = kOnsetKey});
        }
    }

    void operator()(const std::vector<ChromaFeature>& tones) {
        if (!tool.getNoteByChroma || tones.empty()) return;
        const float average = Average(tones, &ChromaFeature::length);
        Announce("avgLength", average, tones.size(), tones.front().time);
        for (const ChromaFeature& tone : tones) {
            if (tone.length <= tool.chromaLengthFilter * average) continue;
            Add({.atTime = tone.time, .noteKey = tone.pitchClass, .duration = tone.length});
        }
    }

    void Add(const NoteData& note) {
        // A note at exactly 1 s is dropped as well.
        if (note.atTime > kLeadIn) notes.push_back(std::make_shared<NoteData>(note));
    }

    // `count` is the number of features heard, before the filters and the lead-in take some away.
    void Announce(std::string_view measure, float value, std::size_t count, float firstTime) const {
        Log::Info(fmt::format("{} {}: {} totalNotes {} firstNote: {}", trackName, measure,
                              FormatNumber(value, "#00.00"), count, FormatNumber(firstTime, "#00.00")));
    }
};

// The one collector is visited for each track in turn, so notes pile up grouped by track, not
// merged by time. A new kind of feature in the variant needs its own overload in NoteCollector, or
// the visit does not compile.
Chart CollectNotes(const MidiCreator& tool, const std::vector<FeatureTrack>& tracks) {
    NoteCollector collector{tool};
    for (const FeatureTrack& track : tracks) {
        collector.trackName = track.name;
        std::visit(collector, track.features);
    }
    return collector.notes;
}

// A clip with no samples counts as silent too, which is why WhyTooFew first asks whether it is
// loaded and not streamed.
bool IsSilent(const AudioClip& clip) {
    return std::ranges::all_of(clip.samples, [](std::int16_t sample) { return sample == 0; });
}

// Why a clip gave too few notes, in plain words.
std::string WhyTooFew(const AudioClip& clip, std::size_t found, int totalNotes) {
    const std::string start = fmt::format("No chart was made of \"{}\": ", clip.name);
    if (found > 0) return start + fmt::format("it gave {} notes, and a chart needs more than {}", found, totalNotes);
    if (clip.Length() <= kLeadIn) {
        return start + fmt::format("it lasts {} s, and notes begin only after its first second",
                                   FormatNumber(clip.Length(), "0.000"));
    }
    if (clip.IsLoaded() && !clip.stream && IsSilent(clip)) return start + "it is silent";
    return start + "nothing in it was heard as a note";
}

// Ends when the analysis is done or has stalled.
Routine Follow(std::shared_ptr<AudioAnalysis> analysis) {
    float lastProgress = 0, stalled = 0;
    while (!analysis->isDone) {
        const float progress = analysis->progress;
        // The exchange stores the new progress and yields the old one. Equal values add the
        // frame's time, and a change starts again from 0, so slow but steady work is not cut off.
        stalled = std::exchange(lastProgress, progress) == progress ? stalled + Time::RealDelta() : 0;
        // Returns without an error; DOCreatNotes tells a stall from an end by `isDone`.
        if (stalled >= kStallLimit) co_return;
        MidiCreator::OnProcessChanged.Raise(progress);
        MidiCreator::OnStatusChanged.Raise(fmt::format("Analyzing... {}%", static_cast<int>(progress * 100)));
        co_await NextFrame();
    }
}

}  // namespace

void MidiCreator::WhenCreated() {
    instance = this;
    if (!audioAnalyzer) audioAnalyzer = object.Get<AudioAnalyzer>();
    NoteDatas.clear();
    Mirror(toggleOnset, getNoteByOnset);
    Mirror(toggleChroma, getNoteByChroma);
    Mirror(toggleBeat, getNoteByBeat);
    Mirror(sliderOnset, onsetStrengthFilter);
    Mirror(sliderChroma, chromaLengthFilter);
    OnStatusChanged.Subscribe(this, &MidiCreator::ShowStatus);
}

// The control takes the field's value before the handler is attached, so the starting value does
// not come back through it. The handler keeps a reference, so `field` must live as long as the
// subscription.
void MidiCreator::Mirror(Handle<Toggle> toggle, bool& field) {
    if (!toggle) return;
    toggle->SetIsOn(field);
    toggle->onValueChanged.Subscribe(this, [&field](bool value) { field = value; });
}

void MidiCreator::Mirror(Handle<Slider> slider, float& field) {
    if (!slider) return;
    slider->SetValue(field);
    slider->onValueChanged.Subscribe(this, [&field](float value) { field = value; });
}

void MidiCreator::ShowStatus(std::string text) {
    if (IsDebugMode && status) status->SetText(std::move(text));
}

void MidiCreator::Analyze(std::shared_ptr<AudioClip> audioClip) {
    if (!instance || !audioClip) return Log::Error("audioClip or instance is NULL");
    // A failed run hands over an empty chart, which sets the total to 0.
    const auto count = [self = Handle<MidiCreator>(this)](const Chart& notes, FileStatus) {
        self->indexNote = 0;
        self->totalNote = static_cast<int>(notes.size());
    };
    // The run uses the switches of `instance`, while the counts go to the object Analyze was
    // called on.
    instance->StartRoutine(DOCreatNotes(count, std::move(audioClip)));
}

void MidiCreator::CreatMidiFile(MidiUtils::ExportResult result, std::shared_ptr<AudioClip> audioClip, int totalNotes) {
    // Captures copies, because the routine calls this long after CreatMidiFile has returned.
    const auto save = [=](const Chart& notes, FileStatus) {
        // With `totalNotes` at 50, 51 notes are needed. The test for empty matters when the limit
        // is negative, since 0 is more than -1.
        if (!notes.empty() && std::ssize(notes) > totalNotes) {
            return MidiUtils::ConvertToFileMidi(notes, audioClip->name + ".mid", result, kTicksPerQn, kMicrosPerQn);
        }
        const std::string problem = fmt::format("Notes is NULL or EMPTY or LOWER than {} notes require", totalNotes);
        Log::Error(audioClip ? WhyTooFew(*audioClip, notes.size(), totalNotes)
                             : "No chart was made: there is no recording");
        Log::Error(problem);
        OnStatusChanged.Raise(problem);
        result("", FileStatus::Fail);
    };
    // There is no component to run the routine on, so the caller is answered at once with a
    // failure.
    if (!instance) return save({}, FileStatus::Fail);
    instance->StartRoutine(DOCreatNotes(save, audioClip));
}

Routine MidiCreator::DOCreatNotes(MidiHelper::Result onDone, std::shared_ptr<AudioClip> audioClip) {
    const std::string clipName = audioClip ? audioClip->name : "";
    OnStatusChanged.Raise("Start analyzing... " + clipName);
    co_await EndOfFrame();

    Chart notes;
    // Frames pass at each wait, and the component may be gone afterwards; hence `instance` is
    // tested here and again after the analysis.
    if (audioClip && instance && instance->audioAnalyzer) {
        const std::shared_ptr<AudioAnalysis> analysis = instance->audioAnalyzer->Analyze(audioClip, kAnalysisDetail);
        const Routine following = Follow(analysis);
        co_await following;
        if (instance && analysis->isDone && !analysis->tracks.empty()) {
            OnStatusChanged.Raise("Analyzing done... " + clipName);
            notes = CollectNotes(*instance, analysis->tracks);
            Log::Info(std::to_string(notes.size()));
            notes = MidiUtils::RemoveTimeDelta(notes, instance->skipMinDelta);
        }
    }
    if (!notes.empty()) MidiUtils::UpdateNoteType(notes);
    // Set on failure too, which clears the chart of the run before. It comes ahead of the
    // callback, so the callback can read it.
    NoteDatas = notes;
    OnStatusChanged.Raise(notes.empty() ? kFailed : "Almost done... let's play...");
    // Comes after the status event, so a text that the callback raises, as the export does for too
    // few notes, is the last one shown.
    CallIfSet(onDone, notes, notes.empty() ? FileStatus::Fail : FileStatus::Success);
}

}  // namespace kb
