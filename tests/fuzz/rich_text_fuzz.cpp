/*
 * Checks the letters read from one text, first plain and then with markup.
 */
#include <cmath>

#include "engine/canvas/type/markup.h"
#include "fuzz_target.h"

void kb::Fuzz(FuzzInput input) {
    for (const bool richText : {false, true}) {
        std::size_t earliest = 0;
        for (const Letter& letter : ReadLetters(AsText(input), richText)) {
            Require(letter.byteOffset >= earliest && letter.byteOffset < input.size(), "letters follow the text");
            Require(letter.code <= 0x10FFFF, "a letter is a character");
            const float size = letter.style.size.value_or(1);
            Require(std::isfinite(size) && size > 0, "a size can be drawn");
            // Offsets must strictly increase: after a letter at byte 4 the next may start at 5 or
            // later, leaving gaps for tags.
            earliest = letter.byteOffset + 1;
        }
    }
}
