#pragma once

#include <memory>

#include "content/look/palette.h"
#include "engine/render/texture.h"

// Every sprite of the interface, painted on first use into one atlas so that they share draw calls.
namespace kb::look {

using SpritePtr = std::shared_ptr<Sprite>;

enum class Art {
    // In full colour, with an outline.
    Coin,
    Star,
    EmptyStar,
    Heart,
    Shield,
    Sword,
    Bolt,
    Glove,
    Skull,
    Crown,
    Trophy,
    Gift,
    Lock,
    OpenLock,
    Video,
    Tick,
    ArrowUp,
    Hand,
    Info,
    Warning,
    Bulb,
    Hourglass,
    Cross,
    Check,
    // White, for tinting.
    Circle,
    Ring,
    Glow,
    Rays,
    Sparkle,
    Count
};

// `size` is about how large it will be shown, which picks the resolution.
SpritePtr ArtSprite(Art art, float size = 128);

// The rest are nine-slices, one pixel to the unit. None may be shown smaller than twice its corner radius.
// White, for tinting.
SpritePtr RoundedSprite(float radius);
// A glossy face with an ink outline.
SpritePtr FaceSprite(const Swatch& swatch, float radius);
// One colour with an ink outline: a button's lip, a track.
SpritePtr OutlinedSprite(Color color, float radius);
// A matt face standing on its lip, in one piece.
SpritePtr SlabSprite(const Swatch& swatch, float radius);

// A glossy rounded bar of just that size.
SpritePtr PillSprite(const Swatch& swatch, Vec2 size);
// The swallow-tailed end of a ribbon, pointing right.
SpritePtr RibbonSprite(const Swatch& swatch);
// To be stretched.
SpritePtr GradientSprite(Color top, Color bottom);

}  // namespace kb::look
