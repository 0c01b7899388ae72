#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/type/markup.h"
#include "engine/canvas/type/typeface.h"

namespace kb {

// A text as a row of glyphs, which can be broken into lines at any size and width.
class Paragraph {
public:
    struct Glyph {
        ShapedGlyph shape;
        Face face;
        Letter letter;
        bool mayBreakBefore = false;
    };
    struct Measure {
        float fontSize = 0;
        float shrink = 1;  // Also scales the sizes that tags give.
        float lineSpacing = 1;
        float wrapWidth = INFINITY;

        float SizeOf(const Glyph& glyph) const { return glyph.letter.style.size.value_or(fontSize) * shrink; }
    };
    struct Line {
        std::size_t first = 0, end = 0;
        float width = 0;            // Without trailing spaces.
        float top = 0, height = 0;  // Down from the top of the block.
    };
    struct Block {
        std::vector<Line> lines;  // Never empty.
        Vec2 size;
        bool breaksAWord = false;
    };

    Paragraph() = default;
    Paragraph(std::string_view text, bool richText, Face preferred);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    bool LacksGlyphs() const;
    Block Break(const Measure& measure) const;

private:
    void AddRun(std::span<const Letter> letters, Face face);
    std::size_t LineEnd(std::size_t first, const Measure& measure, bool& breaksAWord) const;

    std::vector<Glyph> glyphs;
};

}  // namespace kb
