#pragma once

// The look of the screens that the stand-ins put over the game.

#include <string>

#include "engine/canvas/rect_transform.h"

namespace kb {

class Button;
class Image;
class Text;

namespace CardLook {

inline constexpr Color kInk = Color::Hex(0x27305e), kFaintInk = Color::Hex(0x6f78a8);
inline constexpr Color kPaper = Color::Hex(0xfffdf7), kWell = Color::Hex(0xe9eefc);
inline constexpr Color kBlue = Color::Hex(0x2f9bff), kGreen = Color::Hex(0x35c759), kGold = Color::Hex(0xffc531);
inline constexpr Color kCoral = Color::Hex(0xff5a5f), kViolet = Color::Hex(0x8b5cf6);

// Sorting orders, above every canvas of the game.
enum Order { kBannerOrder = 30000, kCardOrder, kAdvertOrder };

// An inactive canvas to build on. Like the game's own, it is fitted to more units on a wide screen, so that its type is
// as many pixels high there as on a tall one.
RectTransform& NewCanvas(std::string name, Order order);
// These are placed by their middles, from the middle of the parent. Only a button takes touches.
Image& Box(RectTransform& parent, Vec2 position, Vec2 size, Color color, float radius);
Image& Disc(RectTransform& parent, Vec2 position, float diameter, Color color);
// Shrinks to fit, and reads no tags.
Text& Label(RectTransform& parent, Vec2 position, Vec2 size, std::string text, float fontSize, Color color);
Text& Glyph(RectTransform& parent, Vec2 position, std::string_view icon, float size, Color color);
Button& LipButton(RectTransform& parent, std::string name, Vec2 position, Vec2 size, Color color, std::string_view icon,
                  std::string label);
void PopIn(Transform& transform);

}  // namespace CardLook

// A dialog over a dimmed game. It takes the back key for itself.
class Card : public Component {
public:
    static constexpr float kWidth = 600;

    // Build on `body`, then Open.
    static Card& Create(std::string name, std::string title, std::string_view icon, Color color, float height,
                        float width = kWidth);
    void Open();
    void Close();
    // Along the bottom edge; every one of them closes the card.
    Button& AddButton(std::string name, float x, float width, Color color, std::string_view icon, std::string label);

    Handle<RectTransform> body;
    Action onClosed;
};

}  // namespace kb
