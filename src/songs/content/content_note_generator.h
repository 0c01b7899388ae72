#pragma once

#include <array>

#include "engine/platform/files.h"

namespace kb::Kestrune {

enum class NoteDataType { Single, Multi, Slash, Shake };
enum class Difficulty { SuperEasy, Easy, Normal, Advanced, SuperHard, NUM_TYPE };

// A note of a content file, before it becomes a chart's.
struct NoteData {
    float timeAppear = 0;  // Seconds.
    int nodeID = 0;        // The MIDI note number.
    float duration = 0;    // Seconds; 0 for a short note.
    int stringIndex = 0;
    int noteOrder = 0;
    NoteDataType type = NoteDataType::Single;
    bool isSlash = false;
    bool isShake = false;
};

using ContentNotes = std::vector<NoteData>;
using NotesStep = std::function<void(const ContentNotes&)>;
using ErrorStep = std::function<void(const std::string&)>;

// Picks one difficulty's notes out of a content file, which holds each difficulty in its own band of note numbers.
class ContentNoteGenerator {
public:
    static constexpr std::array<std::uint8_t, 5> lowestNotes{60, 72, 84, 96, 120};
    static constexpr std::array<std::uint8_t, 5> highestNotes{64, 76, 88, 102, 124};

    virtual ~ContentNoteGenerator() = default;

    // `source` is decrypted. The notes come in the order in which they end, all timed by the file's first tempo.
    // An empty source goes to OnError; any other fault throws.
    virtual void GenerateNotes(std::span<const std::uint8_t> source, int difficulty,
                               const std::function<void(float, const ContentNotes&)>& OnProgress,
                               const NotesStep& OnComplete, const ErrorStep& OnError);
    // A note outside every band is Easy.
    static int GetSuitableDifficulty(int note);
};

}  // namespace kb::Kestrune
