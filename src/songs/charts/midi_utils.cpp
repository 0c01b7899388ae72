// Making charts, and typing their notes.

#include "songs/charts/midi_utils.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/log.h"
#include "songs/charts/midi_helper.h"
#include "songs/content/content_note_generator.h"
#include "songs/midi/midi_file.h"

namespace kb {
namespace {

// The note that was appended, or nullptr when the time is too early or too close to the last note.
NoteData* Append(Chart& chart, float time) {
    // The chart must already hold a note. The gap is measured from the last note that was kept, so
    // a dropped one does not shorten the gap of the next.
    NoteData& last = *chart.back();
    const float gap = time - last.atTime;
    if (time < MidiHelper::GameBeginTime() || gap < MidiHelper::DeltaTimeSkip()) return nullptr;
    last.deltaTimeWithNext = gap;
    chart.push_back(
        std::make_shared<NoteData>(NoteData{.index = last.index + 1, .atTime = time, .deltaTimeWithPrev = gap}));
    return chart.back().get();
}

void Finish(const Chart& chart) {
    // The last note has no successor, so its gap is set to one second. Even a chart of only a
    // start note then has a positive gap, without which GridUnit would throw.
    chart.back()->deltaTimeWithNext = 1;
    MidiUtils::UpdateNoteType(chart);
}

float GridUnit(const Chart& chart) {
    std::optional<float> smallest;
    for (const auto& note : chart) {
        const float gap = note->deltaTimeWithNext;
        if (gap > 0 && (!smallest || gap < *smallest)) smallest = gap;
    }
    if (!smallest) throw std::runtime_error("The chart has no gap between notes");
    const float tuned = MidiHelper::MinDeltaTimeX1();
    const float threshold = tuned > 0 && tuned <= 0.75f ? tuned : 0.35f;
    // A smallest gap above the threshold counts as two units: with a threshold of 0.35, a smallest
    // gap of 0.4 gives a unit of 0.2, so such gaps become X2 instead of X1.
    return *smallest > threshold ? *smallest / 2 : *smallest;
}

bool AwaitsType(const NoteData& note) { return note.index > 0 && note.noteType == NoteType::START; }

}  // namespace

Chart MidiUtils::ConvertMidiTo(const Smf::MidiTrack& midi, std::span<const float> /*specialNotes*/) {
    Chart chart;
    try {
        std::unordered_set<float> seen;
        for (const Smf::MidiMessage& message : midi.Messages) {
            const auto* note = message.As<Smf::NoteOnEvent>();
            if (!note || !note->Sounds() || !seen.insert(note->atTime).second) continue;
            // The start note comes only with the first sounding note. A track without any gives an
            // empty chart, which Finish could not take, as it reads the last note.
            if (chart.empty()) chart.push_back(std::make_shared<NoteData>());
            Append(chart, note->atTime);
        }
        if (!chart.empty()) Finish(chart);
    } catch (const std::exception& failure) {
        Log::Info(fmt::format("MidiToNoteData: {}", failure.what()));
    }
    return chart;
}

Chart MidiUtils::ConvertNotesTo(std::vector<Kestrune::NoteData> data) {
    std::ranges::stable_sort(data, {}, &Kestrune::NoteData::timeAppear);
    Chart chart{std::make_shared<NoteData>()};
    for (const Kestrune::NoteData& source : data) {
        if (NoteData* note = Append(chart, source.timeAppear)) note->stringIndex = source.stringIndex;
    }
    Finish(chart);
    return chart;
}

Chart MidiUtils::TimeToNoteDatas(std::span<const float> data, float skipMinDelta) {
    Chart notes;
    for (const float time : data) notes.push_back(std::make_shared<NoteData>(NoteData{.atTime = time}));
    return UpdateNoteType(RemoveTimeDelta(std::move(notes), skipMinDelta));
}

Chart MidiUtils::RemoveTimeDelta(Chart data, float skipMinDelta) {
    std::ranges::stable_sort(data, {}, &NoteData::atTime);
    Chart kept;
    for (const auto& note : data) {
        // A dropped note writes its gap here too, and the next candidate overwrites it. With a
        // minimum of 0.1, the times 1.0, 1.05 and 1.2 keep the first and last, and the first ends
        // with a gap of 0.2.
        if (!kept.empty()) kept.back()->deltaTimeWithNext = note->atTime - kept.back()->atTime;
        if (kept.empty() || kept.back()->deltaTimeWithNext >= skipMinDelta) kept.push_back(note);
    }
    return kept;
}

NoteType MidiUtils::GetNoteTypeByDeltaTime(float dt, float min) {
    const float ratio = dt / min;
    float units = std::floor(ratio);
    // A ratio just short of a whole number counts as that number: with an offset of 0.3, 1.95
    // becomes 2 units and so X2.
    if (ratio - units > MidiHelper::RoundingOffset()) ++units;
    if (units < 2) return NoteType::X1;
    if (units < 3) return NoteType::X2;
    if (units < 5) return NoteType::X4;
    return units < 9 ? NoteType::X8 : NoteType::X16;
}

const Chart& MidiUtils::UpdateNoteType(const Chart& data) {
    using enum NoteType;
    try {
        const float unit = GridUnit(data);
        // Dense steps come first, and a typed note no longer awaits a type, so a note between two
        // steps goes to the denser run.
        for (const NoteType step : {X1, X2, X4, X8, X16}) UpdateForNoteType(data, unit, step);
        for (const auto& note : data) {
            // A note that no run took gets the S value of the step to its next note.
            if (AwaitsType(*note)) note->noteType = GetNoteTypeByDeltaTime(note->deltaTimeWithNext, unit) - 1;
        }
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("UpdateNoteType: {}", failure.what()));
    }
    return data;
}

void MidiUtils::UpdateForNoteType(const Chart& data, float md, NoteType nt) {
    NoteData* previous = nullptr;
    int runLength = 0;
    for (const auto& note : data) {
        if (!AwaitsType(*note)) continue;
        const NoteType after = GetNoteTypeByDeltaTime(note->deltaTimeWithNext, md);
        const NoteType before = GetNoteTypeByDeltaTime(note->deltaTimeWithPrev, md);
        if (after != nt && before != nt) continue;

        // A run goes on while the indexes are consecutive and the gap does not shrink to a denser
        // step. For three notes with gaps before and after of X8 and X1, X1 and X1, X1 and X4, the
        // X1 pass writes X1S, X1, X1 and then turns the last into X1E.
        if (previous && note->index == previous->index + 1 && after >= before) {
            note->noteType = nt;
            ++runLength;
        } else {
            // A run of one note goes back to START, so that a later pass can take it.
            if (previous) previous->noteType = runLength >= 2 ? nt + 2 : NoteType::START;
            note->noteType = nt - 1;
            runLength = 1;
        }
        previous = note.get();
    }
    if (runLength >= 2) previous->noteType = nt + 2;
}

}  // namespace kb
