#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"

namespace kb {

// Display is the game's heavy face; Sans is for small print. Both fall back on the other fonts for what they lack.
enum class Font { Display, Sans };

// Chinese characters take the forms that the readers of this language expect ("ja-JP", "ko-KR", "zh-Hans",
// "zh-Hant"; Japanese ones for any other). A text made before is shaped again when it is next drawn or measured.
void SetTextLanguage(std::string_view code);

// The character of the icon font that has this name ("settings", "play_arrow"), to show alone or within a text.
// The names are the font's ligatures, Material Icons' own. An unknown name throws std::invalid_argument, so that a
// screen built with one fails the game's load.
std::string Icon(std::string_view name);

// Any UTF-8, in a rect. Rich text knows <size=N>, <color=#RGB[A]|#RRGGBB[AA]|name> and <b> with their closing tags;
// whatever else stands in angle brackets is shown as it is.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    // Any field may be written at any time. Of a text that a layout sizes, use SetFontSize or MarkLayoutDirty.
    Font font = Font::Display;
    float fontSize = 32;
    // Above 0, the text shrinks as far as this to fit its rect, and does so rather than break a word.
    float minFontSize = 0;
    Vec2 alignment = Anchor::kCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // In canvas units at `fontSize`; they shrink with the text. Both fade with `color`.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset;
    Color shadowColor = kBlack.WithAlpha(0.4f);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void SetIcon(std::string_view name) { SetText(Icon(name)); }
    void SetFontSize(float value);

    // What a reader sees: without tags.
    std::string PlainText() const;
    // After shrinking.
    float FittedFontSize();
    int LineCount();
    bool Overflows();
    bool LacksGlyphs();
    // The box around the lines, in the rect's own space.
    Rect Bounds();
    // Where a caret before that byte stands: a box without width, in the rect's own space.
    Rect CaretAt(std::size_t byteOffset);

    float PreferredSize(int axis) override;
    void Paint(CanvasPainter& painter) override;

private:
    struct Cache;
    Cache& Shaped();
    Cache& Fitted();
    void BuildQuads(Cache& fitted, float pixelsPerUnit);

    std::string text;
    std::unique_ptr<Cache> cache;
};

}  // namespace kb
