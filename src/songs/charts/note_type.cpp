/*
 * Turns a NoteType into text by arithmetic on its number: X4F is 10, so 10 / 4 gives the exponent
 * 2 for "X4", and 10 % 4 picks "F".
 */
#include "songs/charts/note_type.h"

#include <array>

namespace kb {

std::string ToText(NoteType type) {
    static constexpr std::array places{"S", "", "F", "E"};
    static constexpr std::array specials{"XMAX", "BONUS", "CP1", "CP2", "END"};
    const auto number = static_cast<std::size_t>(type);
    if (type == NoteType::START) return "START";
    if (type < NoteType::START || type > NoteType::END) return std::to_string(static_cast<int>(type));
    if (type >= NoteType::XMAX) return specials[number - static_cast<std::size_t>(NoteType::XMAX)];
    return "X" + std::to_string(1 << number / 4) + places[number % 4];
}

}  // namespace kb
