#pragma once

#include "engine/core/math.h"

// The colours and measures of the interface. Lengths are units of a 720 by 1280 canvas.
namespace kb::look {

// One colour as lit from above: the top of a face, its body, and the lip under it.
struct Swatch {
    Color light, base, dark;
};

inline constexpr Swatch kGreen{Color::Hex(0x9BF04F), Color::Hex(0x4FCB32), Color::Hex(0x2A9130)};   // Go on, yes.
inline constexpr Swatch kYellow{Color::Hex(0xFFE95C), Color::Hex(0xFFBE1F), Color::Hex(0xDB7F12)};  // Coins, play.
inline constexpr Swatch kOrange{Color::Hex(0xFFB054), Color::Hex(0xFF7F2A), Color::Hex(0xCC4E1B)};
inline constexpr Swatch kRed{Color::Hex(0xFF8378), Color::Hex(0xF7474F), Color::Hex(0xB52743)};  // Close, danger.
inline constexpr Swatch kPink{Color::Hex(0xFF9BD2), Color::Hex(0xFA5CAE), Color::Hex(0xBE338A)};
inline constexpr Swatch kPurple{Color::Hex(0xC590FF), Color::Hex(0x9858F5), Color::Hex(0x6534C0)};  // Videos.
inline constexpr Swatch kBlue{Color::Hex(0x62D2FF), Color::Hex(0x2B9EF7), Color::Hex(0x1D66C9)};    // Everything else.
inline constexpr Swatch kTeal{Color::Hex(0x66F2D8), Color::Hex(0x1FCDB5), Color::Hex(0x12918F)};
inline constexpr Swatch kSlate{Color::Hex(0xB4BEE3), Color::Hex(0x8C98C7), Color::Hex(0x5D679B)};  // Locked, no.
inline constexpr Swatch kPaper{Color::Hex(0xFFFFFF), Color::Hex(0xFFF4DE), Color::Hex(0xE5C79A)};  // Cards.
inline constexpr Swatch kSnow{Color::Hex(0xFFFFFF), Color::Hex(0xE9F0FF), Color::Hex(0xAEBBE3)};
inline constexpr Swatch kNight{Color::Hex(0x4A4593), Color::Hex(0x37327A), Color::Hex(0x2A2560)};

// Outlines, and writing on paper.
inline constexpr Color kInk = Color::Hex(0x231D4F);
inline constexpr Color kSoftInk = Color::Hex(0x6B6294);
// A hollow in a card.
inline constexpr Color kSand = Color::Hex(0xF3DFBB);
// Behind writing that lies over the arena, and over the whole screen behind a popup.
inline constexpr Color kSmoke = kInk.WithAlpha(0.6f);
inline constexpr Color kDim = Color::Hex(0x171238, 0.72f);

inline constexpr Vec2 kCanvasSize{720, 1280};
// What a screen wider than tall is fitted to: at 960x540 a unit is 0.625 px, so the smallest type is still 12 px.
inline constexpr Vec2 kWideCanvasSize{1536, 864};
inline constexpr float kGap = 16;
inline constexpr float kMargin = 24;
inline constexpr float kSmallestTarget = 72;
inline constexpr float kOutline = 4;
inline constexpr float kLip = 9;

inline constexpr float kHugeText = 96;
inline constexpr float kTitleText = 54;
inline constexpr float kLargeText = 42;
inline constexpr float kBodyText = 32;
inline constexpr float kSmallText = 24;

// Characters in a player's name: twelve of the widest letters fit the name field at the smallest readable size.
inline constexpr int kLongestName = 12;

}  // namespace kb::look
