#pragma once

#include <optional>
#include <span>

#include "engine/core/scene_object.h"
#include "foundation/files/file_status.h"
#include "songs/charts/midi_data.h"
#include "songs/charts/midi_type.h"

namespace kb {

struct AudioClip;
struct StageData;

// Loads charts, keeps the current one, ranks songs by difficulty, and holds the tuning of the chart rules.
class MidiHelper : public Component {
public:
    enum class Status { Error = -1, Loading, Loaded, AnalyzeProcess, Created };
    // Called exactly once. The chart is empty unless the status is Success.
    using Result = std::function<void(const Chart&, FileStatus)>;
    using Stages = std::vector<std::shared_ptr<StageData>>;

    static inline Handle<MidiHelper> instance;
    // The results of the difficulty ranking, in the order of their stages.
    static inline std::vector<std::shared_ptr<MidiData>> MidiLevelDatas;

    float minDeltaTimeToSkip = 0.125f;  // Seconds; closer notes are dropped.
    float gameBeginTime = 3;            // Seconds; earlier notes are dropped.
    float minDeltaTimeX1 = 0.3f;        // Seconds; a larger grid unit is halved.
    float maxLengthOfComboX1 = 15;
    float maxLengthOfComboX2 = 15;
    float roundingOffset = 0.3f;  // A gap that is more than this past a grid step counts as the next.
    Chart noteDatas;
    std::vector<NoteComboData> noteComboDatas;
    float totalPointScale = 0.1f;
    float comboPointScale = 0.05f;
    float pointMindelta = 50;
    float pointAVGNotePerLength = 20;
    float pointTotalNotes = 10;
    float pointTotalCombos = 10;

    static float DeltaTimeSkip() { return instance->minDeltaTimeToSkip; }
    static float GameBeginTime() { return instance->gameBeginTime; }
    static float MinDeltaTimeX1() { return instance->minDeltaTimeX1; }
    static void SetMinDeltaTimeX1(float seconds) { instance->minDeltaTimeX1 = seconds; }
    static float MaxLengthOfComboX1() { return instance->maxLengthOfComboX1; }
    static float MaxLengthOfComboX2() { return instance->maxLengthOfComboX2; }
    static float RoundingOffset() { return instance->roundingOffset; }
    static const Chart& NoteDatas() { return instance->noteDatas; }
    // Builds the combo groups too.
    static void SetNoteDatas(Chart chart);
    static const std::vector<NoteComboData>& NoteComboDatas() { return instance->noteComboDatas; }

    // With no `fileUrl`, the packaged "tracks/<id>"; with an address, a download that is cached under the id;
    // otherwise a local file. A chart that loads becomes the current one.
    static void Load(Result actionOnDone, std::string fileId, std::string fileUrl, MidiType midiType);
    static void GetNotesFromBytes(const Result& actionOnLoad, std::span<const std::uint8_t> bytes, MidiType midiType);
    // From a plain MIDI file's first track with a sounding note.
    static void GetNotes(const Result& actionOnDone, MidiType midiType, std::span<const std::uint8_t> data);
    // From an encrypted content file, at that difficulty.
    static void GetNotesByKes(const Result& actionOnDone, MidiType midiType, std::span<const std::uint8_t> data);
    static void GetNotesByClip(Result actionOnDone, std::shared_ptr<AudioClip> clip);

    // Fills MidiLevelDatas and logs the table. A song whose chart cannot be used is left out.
    static RoutineHandle AnalysicMidi(std::optional<Stages> stageDatas);
    static Routine DoAnalysicMidi(std::optional<Stages> stageDatas);
    // Without `notes` it loads the stage's own. It answers none for a chart that cannot be used.
    static Routine CaculateMidiData(std::shared_ptr<StageData> stageData,
                                    std::function<void(std::shared_ptr<MidiData>)> result, std::optional<Chart> notes);
    // MidiLevelDatas from the easiest song to the hardest, with tabs between the columns.
    static std::string RankingTable();

    void WhenCreated() override { instance = this; }

private:
    static Routine DOLoad(Result actionOnDone, std::string fileId, std::string fileUrl, MidiType midiType);
};

}  // namespace kb
