/*
 * Shapes names for analytics: one function splits joined words with underscores, the other limits
 * the length.
 */
#include "services/event_names.h"

#include "engine/core/format.h"

namespace kb {
namespace {

bool IsCapital(unsigned char letter) { return letter >= 'A' && letter <= 'Z'; }

bool IsInWord(unsigned char letter) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters.
    return IsCapital(letter) || (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_' ||
           letter >= 0x80;
}

}  // namespace

std::string SeparateWords(const std::string& text) {
    std::string separated;
    for (const char letter : text) {
        // "LevelUP" becomes "Level_U_P"; in "Happy Time" the space prevents an underscore.
        if (IsCapital(letter) && !separated.empty() && IsInWord(separated.back())) separated += '_';
        separated += letter;
    }
    return separated;
}

// Cuts decoded characters, not bytes, so no UTF-8 sequence is split.
std::string CutEventName(const std::string& name) { return EncodeUtf8(DecodeUtf8(name).substr(0, 32)); }

}  // namespace kb
