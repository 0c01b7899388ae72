#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace kb {

// Display is the heavy face of the interface, and Cyrillic is its partner for the letters that it lacks; Sans is for
// small print. The four CJK faces are one heavy font, each with the forms of Chinese characters that one region reads.
enum class Face : std::uint8_t {
    Display,
    Cyrillic,
    Sans,
    Japanese,
    Korean,
    SimplifiedChinese,
    TraditionalChinese,
    Emoji,
    Icons,
};

// Lengths are in ems, of the text's font size.
struct ShapedGlyph {
    std::uint32_t id = 0;  // 0 when the face has none for the character.
    std::uint32_t letter = 0;
    float advance = 0;
    Vec2 offset;
};

// Lengths are in quarter pixels, so that near requests share one picture.
struct GlyphRequest {
    Face face = Face::Display;
    bool bold = false;
    std::uint32_t id = 0;
    int size = 0;
    int outline = 0;  // Above 0: the silhouette, grown by this much.
    int shift = 0;    // To the right.
    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphPicture {
    int left = 0, top = 0;  // Pixels from the pen to the top left corner, y up.
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

// One of the packaged fonts, scaled and shifted to sit well beside the others. Each is opened on first use.
class Typeface {
public:
    // Half the height of a capital letter. Icons, emoji and lines of text are all centred on it.
    static constexpr float kMiddle = 0.33f;

    // Throws std::runtime_error when the font is missing or broken.
    static Typeface& Get(Face face);
    // The CJK face of a language code ("ja-JP", "ko-KR", "zh-Hans", "zh-Hant"), or the Japanese one for any other.
    static Face CjkFaceOf(std::string_view language);
    // The one that Chinese, Japanese and Korean letters are drawn with: that of the interface's language, set by
    // SetLanguage. It goes back to the Japanese face when the scene ends.
    static Face Cjk();
    static void SetLanguage(std::string_view language);
    explicit Typeface(Face face);
    ~Typeface();

    bool Has(char32_t code) const;
    // With kerning, ligatures and accents in place. `letter` counts from the first of `codes`.
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> codes, bool bold) const;
    // The character whose glyph the letters of `name` join into.
    std::optional<char32_t> Ligature(std::string_view name) const;
    // White with alpha, but for emoji. Empty for a blank glyph.
    GlyphPicture Draw(const GlyphRequest& request) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace kb
