// MidiHelper's ranking of songs by difficulty.

#include <algorithm>

#include "data/stage_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "songs/charts/midi_helper.h"
#include "songs/charts/midi_utils.h"

namespace kb {
namespace {

float Squared(float value) { return value * value; }

// Halves with each sparser grid step. A type without a weight of its own repeats the one before.
float GridWeight(NoteType type, float previous) {
    const int number = static_cast<int>(type);
    if (type < NoteType::X1S || type >= NoteType::XMAX || number % 4 == 2) return previous;
    // X1 weighs 6.4, X2 3.2 and X4 1.6: the plain X4 is 9, 9 / 4 is 2, and 6.4 is divided by 1 <<
    // 2.
    return 6.4f / static_cast<float>(1 << number / 4);
}

float Points(const MidiData& song) {
    const MidiHelper& weights = *MidiHelper::instance;
    const float factor = song.minDeltaTimePoint;
    // Each term carries the factor, the one for the note rate even its square, so the smallest gap
    // of a song weighs on its whole score.
    float points = weights.pointMindelta * factor + weights.pointTotalNotes * factor * song.totalNote +
                   factor * song.totalTime +
                   weights.pointAVGNotePerLength * Squared(factor) * Squared(song.avgNotePerLength());
    float gridWeight = 0;
    for (const NoteComboData& group : song.noteComboDatas) {
        gridWeight = GridWeight(group.noteType, gridWeight);
        const float scale = weights.comboPointScale * gridWeight * factor;
        points += weights.pointTotalCombos * factor;
        // The number of combos counts by its square, while their lengths add up: with a scale of
        // 6.4, combos of 4 and 5 notes give 6.4 * 4 + 6.4 * 9 = 83.2.
        points += scale * Squared(static_cast<float>(group.combos.size()));
        for (const Chart& combo : group.combos) points += scale * static_cast<float>(combo.size());
    }
    return points;
}

std::string Report(const MidiData& song, float points) {
    std::string report = FormatText("Points:\t{0:0}\nNotes:\t{1} notes\nMinDelta:\t{2:0} ms\n",
                                    {points, song.totalNote, song.minDeltaTime * 1000});
    for (const NoteComboData& group : song.noteComboDatas) {
        std::string lengths;
        for (const Chart& combo : group.combos) lengths += (lengths.empty() ? "" : "-") + std::to_string(combo.size());
        report += fmt::format("{}={}\t [{}]\n", ToText(group.noteType), group.combos.size(), lengths);
    }
    return report + FormatText("Duration:\t{0:0} s\nNotePerLength:\t{1:0.0} notes/s\n",
                               {song.totalTime, song.avgNotePerLength()});
}

MidiData Measure(const StageData& stage, const Chart& chart) {
    if (chart.empty()) Log::Error(stage.id + " notes NULL or EMPTY");
    // The time of the last note is the song's length and a divisor in RankingTable, so it must be
    // above 0. The negated test refuses NaN too.
    if (chart.empty() || !(chart.back()->atTime > 0)) throw std::runtime_error(stage.id + " has no length");

    MidiData song{.index = stage.index, .id = stage.id};
    song.totalNote = static_cast<float>(chart.size());
    song.totalTime = chart.back()->atTime;
    song.minDeltaTime = std::ranges::min(chart, {}, &NoteData::deltaTimeWithNext)->deltaTimeWithNext;
    // Ranges from about 1 to 100, higher for denser charts: a smallest gap of 0.2 s gives 20 * 0.3
    // = 6, squared 36, while gaps from 0.45 s up all give the lowest value.
    song.minDeltaTimePoint = Squared(20 * std::clamp(0.5f - song.minDeltaTime, 0.05f, 0.5f));
    song.noteComboDatas = MidiUtils::GetGroupComboData(chart);

    const float points = Points(song), scale = MidiHelper::instance->totalPointScale;
    song.totalPoint = points * scale;
    song.log = Report(song, points);
    Log::Info(fmt::format("{} - {} point: {}\n\n{}", FormatNumber(stage.index, "#00"), stage.id,
                          FormatNumber(song.totalPoint * scale, "0"), song.log));
    return song;
}

std::vector<std::shared_ptr<MidiData>> EasiestFirst() {
    // Sorts a copy of the list, so MidiLevelDatas keeps the order of the stages. The songs are
    // shared, so a level set through the copy shows in both.
    auto songs = MidiHelper::MidiLevelDatas;
    std::ranges::stable_sort(songs, {}, &MidiData::totalPoint);
    return songs;
}

void AddToRanking(const std::shared_ptr<MidiData>& song) {
    // A song that could not be measured arrives as null and is left out of the ranking.
    if (song) MidiHelper::MidiLevelDatas.push_back(song);
}

}  // namespace

RoutineHandle MidiHelper::AnalysicMidi(std::optional<Stages> stageDatas) {
    return instance->StartRoutine(DoAnalysicMidi(std::move(stageDatas)));
}

Routine MidiHelper::DoAnalysicMidi(std::optional<Stages> stageDatas) {
    if (!stageDatas) co_return Log::Error("Play to start Analysic!");
    MidiLevelDatas.clear();
    for (const auto& stage : *stageDatas) {
        if (stage->id.empty()) continue;
        // Stages are measured one after another, which keeps their order in the ranking. The local
        // holds the routine until it has been awaited.
        const Routine calculation = CaculateMidiData(stage, AddToRanking, std::nullopt);
        co_await calculation;
    }
    int level = 0;
    // Levels can be given only once every song has its points, and must be set before RankingTable
    // prints them. The easiest song gets 0.
    for (const auto& song : EasiestFirst()) song->level = level++;
    Log::Info(RankingTable());
}

Routine MidiHelper::CaculateMidiData(std::shared_ptr<StageData> stageData,
                                     std::function<void(std::shared_ptr<MidiData>)> result,
                                     std::optional<Chart> notes) {
    if (!notes) {
        const std::vector<std::string> urls = stageData->midUrls();
        // The callback writes into the parameter `notes`, which belongs to this coroutine and so
        // is still there while the load is awaited.
        const Routine load = DOLoad([&notes](const Chart& chart, FileStatus) { notes = chart; }, stageData->id,
                                    urls.empty() ? "" : urls.front(), stageData->midiType);
        co_await load;
    }
    co_await EndOfFrame();

    std::shared_ptr<MidiData> song;
    try {
        // If the load brought no chart, an empty one goes to Measure, which throws. The failure is
        // logged and `song` stays null, so the callback below hears of a failed measurement too.
        song = std::make_shared<MidiData>(Measure(*stageData, notes.value_or(Chart())));
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("CaculateMidiDifficult: {}", failure.what()));
    }
    CallIfSet(result, song);
}

std::string MidiHelper::RankingTable() {
    std::string table = "Index\tLevel\tDeltaTime\tDeltaPoint\tPoint\tTime\tNotes\tavgNote\tId";
    for (const auto& song : EasiestFirst()) {
        table += FormatText("\n{0:00}\t{1:00}\t{2:0.000}\t{3:00.0}\t{4:00.0}\t{5:000}\t{6:000}\t{7:0.000}\t{8}",
                            {song->index, song->level, song->minDeltaTime, song->minDeltaTimePoint, song->totalPoint,
                             song->totalTime, song->totalNote, song->totalNote / song->totalTime, song->id});
    }
    return table;
}

}  // namespace kb
