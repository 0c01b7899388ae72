/*
 * Generates notes from the input and checks their times in the callback.
 */
#include <cmath>

#include "fuzz_target.h"
#include "songs/content/content_note_generator.h"

// The input stands for a file after its decryption.
void kb::Fuzz(FuzzInput input) {
    using namespace Kestrune;
    const auto check = [](const ContentNotes& notes) {
        for (const NoteData& note : notes) {
            Require(std::isfinite(note.timeAppear) && note.timeAppear >= 0 && note.duration >= 0, "a note has a time");
        }
    };
    // The input's length picks the difficulty, and the remainder keeps it a valid index into
    // lowestNotes.
    const int difficulty = static_cast<int>(input.size() % ContentNoteGenerator::lowestNotes.size());
    Accepts([&] { ContentNoteGenerator().GenerateNotes(input, difficulty, {}, check, {}); });
}
