/*
 * Lays a text out in two stages. The constructor reads the letters, cuts them into runs of one
 * face and style, has each run shaped, and marks where lines may break; this does not depend on
 * size. Break then fills lines for a given Measure and can be repeated cheaply with another size
 * or width, since it only reads the glyphs.
 */
#include "engine/canvas/type/paragraph.h"

#include "engine/canvas/type/utf8.h"

namespace kb {
namespace {

constexpr float kLinePitch = 1.2f;  // Of the font size.
constexpr float kSlack = 0.01f;     // Keeps rounding from wrapping a text in a rect of its own width.
constexpr char32_t kJoiner = 0x200D, kEmojiForm = 0xFE0F, kKeycap = 0x20E3;

bool IsIn(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }
bool IsOneOf(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }
bool IsBlank(char32_t code) { return IsOneOf(code, U" \n\u3000\u200B"); }

// Accents, joiners, variation selectors, skin tones and the letters of regional flags.
bool ClingsToPrevious(char32_t code) {
    return IsIn(code, 0x300, 0x36F) || code == kJoiner || code == kKeycap || IsIn(code, 0xFE00, 0xFE0F) ||
           IsIn(code, 0x1F3FB, 0x1F3FF) || IsIn(code, 0xE0020, 0xE007F);
}

// Chinese, Japanese and emoji. Korean is broken at its spaces.
bool BreaksAnywhere(char32_t code) {
    return IsIn(code, 0x2E80, 0x9FFF) || IsIn(code, 0xF900, 0xFAFF) || IsIn(code, 0xFF00, 0xFFEF) ||
           IsIn(code, 0x1F000, 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || ClingsToPrevious(after)) return false;
    // Tested before the blanks, so that a closing mark or small kana does not start a line even
    // after a space.
    if (IsOneOf(after, U"!?.,:;)]%…、。，．！？：；）］｝」』】》〉〕・ー〜々ぁぃぅぇぉっゃゅょァィゥェォッャュョ"))
        return false;
    if (IsBlank(before)) return true;
    if (IsOneOf(before, U"([（［｛「『【《〈〔")) return false;
    // A line may end after the hyphen of "well-known", but not between the hyphen and the digit of
    // "-5".
    return (before == '-' && !IsIn(after, '0', '9')) || BreaksAnywhere(before) || BreaksAnywhere(after);
}

Face ChooseFace(char32_t code, char32_t next, Face preferred) {
    const auto has = [code](Face face) { return Typeface::Get(face).Has(code); };
    // The text faces have drawings of their own for some of these.
    if (Utf8::IsPrivateUse(code) && has(Face::Icons)) return Face::Icons;
    if ((code >= 0x1F000 || next == kEmojiForm) && has(Face::Emoji)) return Face::Emoji;
    // The display face takes its Cyrillic and Greek from a face as heavy as itself; small print has its own.
    const Face partner = preferred == Face::Display ? Face::Cyrillic : preferred;
    // The first face that has the character wins, so the order is the preference. A line break
    // takes the preferred face without a lookup, as it is never shaped.
    for (const Face face : {preferred, partner, Face::Sans, Typeface::Cjk(), Face::Emoji}) {
        if (code == '\n' || has(face)) return face;
    }
    // No face has it: shaping then gives glyph 0, which LacksGlyphs looks for.
    return Face::Sans;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, bool richText, Face preferred) {
    const std::vector<Letter> letters = ReadLetters(text, richText);
    std::size_t runStart = 0;
    Face runFace = preferred;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code, next = i + 1 < letters.size() ? letters[i + 1].code : 0;
        // A mark must be shaped together with the letter it sits on, and an emoji sequence as a
        // whole, so both stay in the current face even if another would be chosen for them alone.
        const bool clings =
            i > 0 && (ClingsToPrevious(code) || (letters[i - 1].code == kJoiner && runFace == Face::Emoji));
        const Face face = clings ? runFace : ChooseFace(code, next, preferred);
        // Closes the run before this letter. A line break always gets a run of its own: "ab\nc" is
        // added as "ab", the break, and "c".
        if (i > 0 && (face != runFace || letters[i].style != letters[i - 1].style || code == '\n' ||
                      letters[i - 1].code == '\n')) {
            AddRun(std::span(letters).subspan(runStart, i - runStart), runFace);
            runStart = i;
        }
        runFace = face;
    }
    if (!letters.empty()) AddRun(std::span(letters).subspan(runStart), runFace);

    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        const Letter &before = glyphs[i - 1].letter, &after = glyphs[i].letter;
        // Glyphs with the same byte offset come from one letter or cluster and must not be parted.
        glyphs[i].mayBreakBefore = before.byteOffset != after.byteOffset && MayBreakBetween(before.code, after.code);
    }
}

void Paragraph::AddRun(std::span<const Letter> letters, Face face) {
    // Kept as a glyph with an empty shape, so that LineEnd can find it without the shaper having
    // seen it.
    if (letters[0].code == '\n') return glyphs.push_back({{}, face, letters[0]});
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    for (const ShapedGlyph& shape : Typeface::Get(face).Shape(codes, letters[0].style.bold)) {
        // `shape.letter` counts from the start of the run, as `letters` does here.
        glyphs.push_back({shape, face, letters[shape.letter]});
    }
}

bool Paragraph::LacksGlyphs() const {
    return std::any_of(glyphs.begin(), glyphs.end(),
                       [](const Glyph& glyph) { return glyph.shape.id == 0 && glyph.letter.code != '\n'; });
}

// Returns the index after the line's last glyph. With glyphs 5 wide and a wrap width of 17, "ab
// cd" reaches 20 at "c"; the last break is before "c", so the line ends at 3 and keeps the space.
std::size_t Paragraph::LineEnd(std::size_t first, const Measure& measure, bool& breaksAWord) const {
    std::size_t lastBreak = first;
    float width = 0;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.letter.code == '\n') return i + 1;
        if (glyph.mayBreakBefore) lastBreak = i;
        width += glyph.shape.advance * measure.SizeOf(glyph);
        // The first glyph stays however wide it is; otherwise a narrow rect would give empty lines
        // without end.
        if (width <= measure.wrapWidth + kSlack || i == first) continue;
        // Blanks may hang over the edge, and glyphs without advance stay with the one before them.
        if (IsBlank(glyph.letter.code) || glyph.shape.advance == 0) continue;
        if (lastBreak > first) return lastBreak;
        breaksAWord = true;
        return i;
    }
    return glyphs.size();
}

Paragraph::Block Paragraph::Break(const Measure& measure) const {
    Block block;
    for (std::size_t first = 0;;) {
        Line line{first, LineEnd(first, measure, block.breaksAWord)};
        float pen = 0;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const float size = measure.SizeOf(glyphs[i]);
            pen += glyphs[i].shape.advance * size;
            // The pen moves over blanks, but the width is taken only at visible glyphs, so spaces
            // inside the line count and trailing ones do not.
            if (!IsBlank(glyphs[i].letter.code)) line.width = pen;
            line.height = std::max(line.height, size);
        }
        // An empty text still gets one line, as tall as its font size.
        if (line.first == line.end) line.height = measure.fontSize * measure.shrink;
        // The line's own height sets the gap above it. Two lines of size 10 at spacing 1: the
        // second starts at 10 + 10 * 0.2 = 12, and the block is 22 high.
        if (first > 0) line.top = block.size.y + line.height * (kLinePitch * measure.lineSpacing - 1);
        block.size = {std::max(block.size.x, line.width), line.top + line.height};
        block.lines.push_back(line);
        first = line.end;
        if (first == glyphs.size()) return block;
    }
}

}  // namespace kb
