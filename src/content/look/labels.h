#pragma once

#include <optional>
#include <string>

#include "content/look/arrange.h"
#include "content/look/sprites.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

// Writing and pictures. None of them takes touches.
namespace kb::look {

// A text as it stands, or with Tr, a key of the language files.
struct Words {
    Words(const char* text = "") : text(text) {}
    Words(std::string text) : text(std::move(text)) {}

    std::string text;
    bool isKey = false;
};
Words Tr(std::string key);

// One of the game's own pictures, or a name from the icon font ("settings").
struct Symbol {
    Symbol() = default;
    Symbol(Art art) : art(art) {}
    Symbol(const char* glyph) : glyph(glyph) {}
    explicit operator bool() const { return art || !glyph.empty(); }

    std::optional<Art> art;
    std::string glyph;
};

// White with an ink outline, readable on anything. One line high; it shrinks to fit its width.
// A label made with Tr has a UILocalizedText on its object.
Text& Label(RectTransform& parent, const Words& words, float fontSize = kBodyText, float width = 320);
// Plain ink, for paper.
Text& InkLabel(RectTransform& parent, const Words& words, float fontSize = kBodyText, float width = 320);
// Ink that wraps, and grows as tall as it needs.
Text& Paragraph(RectTransform& parent, const Words& words, float fontSize = kBodyText, float width = 520);

// Makes a label only as wide as its text, up to the width it has; for rows.
Text& Snug(Text& label);
Text& Aligned(Vec2 alignment, Text& label);
template <std::derived_from<Graphic> T>
T& Tinted(Color color, T& graphic) {
    graphic.color = color;
    return graphic;
}

Image& Picture(RectTransform& parent, Art art, float size);
// Keeps the sprite's shape; the sprite may come later.
Image& Picture(RectTransform& parent, SpritePtr sprite, Vec2 size, std::string name = "Picture");
// White with an ink outline.
Text& Glyph(RectTransform& parent, std::string_view name, float size);
Graphic& Emblem(RectTransform& parent, const Symbol& symbol, float size);

// Gives the rect itself a nine-slice.
Image& Skin(RectTransform& rect, SpritePtr nineSlice, Color tint = kWhite);
// A flat rounded patch of colour.
Image& Plate(RectTransform& parent, Vec2 size, Color color = kSmoke, float radius = 20);

// A red dot with a count or "!" on a corner of its parent. It pulses; switch `rect.object` to show or hide it.
struct Tag {
    RectTransform& rect;
    Text& label;
};
Tag Badge(RectTransform& parent, const Words& words = "!", const Swatch& swatch = kRed);
// A dark pill with a symbol on its left end and a value: coins, kills.
Tag Chip(RectTransform& parent, const Symbol& symbol, const Words& words, float width = 200);
// A heading on a coloured sign.
Tag Banner(RectTransform& parent, const Words& words, const Swatch& swatch = kBlue, float width = 460);

}  // namespace kb::look
