#pragma once

#include <string>

namespace kb {

// A note's time grid and its place in a run: S is the first note, the plain value an inner one, E the last.
// The chart rules compute with the numbers: four for each grid step.
// clang-format off
enum class NoteType {
    START = -1,
    X1S, X1, X1F, X1E,
    X2S, X2, X2F, X2E,
    X4S, X4, X4F, X4E,
    X8S, X8, X8F, X8E,
    X16S, X16, X16F, X16E,
    X32S, X32, X32F, X32E,
    X64S, X64, X64F, X64E,
    XMAX, BONUS, CP1, CP2, END
};
// clang-format on

// The S value is the plain one - 1, and the E value the plain one + 2.
constexpr NoteType operator+(NoteType type, int places) {
    return static_cast<NoteType>(static_cast<int>(type) + places);
}
constexpr NoteType operator-(NoteType type, int places) { return type + -places; }

std::string ToText(NoteType type);

}  // namespace kb
