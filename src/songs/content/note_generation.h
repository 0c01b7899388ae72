#pragma once

#include "songs/content/content_note_generator.h"
#include "songs/content/crypto_helper.h"

namespace kb::Kestrune::NoteGeneration {

// Decrypts a content file and answers with one difficulty's notes before it returns. A damaged file throws.
inline void LoadFileContent(std::span<const std::uint8_t> data, int difficulty, const NotesStep& callbackNoteData,
                            const ErrorStep& errorLog) {
    ContentNoteGenerator().GenerateNotes(CryptoHelper::DeCryptContentFile(data), difficulty, {}, callbackNoteData,
                                         errorLog);
}

}  // namespace kb::Kestrune::NoteGeneration
