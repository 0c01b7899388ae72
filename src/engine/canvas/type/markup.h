#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kb {

// What tags have changed of a text's own style.
struct SpanStyle {
    std::optional<float> size;
    std::optional<Color> color;
    bool bold = false;
    bool operator==(const SpanStyle&) const = default;
};

struct Letter {
    char32_t code;
    std::size_t byteOffset;
    SpanStyle style;
};

// Tags may be left open, overlap, or close what was never opened.
std::vector<Letter> ReadLetters(std::string_view text, bool richText);

}  // namespace kb
