/*
 * Makes the sprites of the interface by painting them with Sketch and keeping the results. Each
 * function builds a text key and a painter; the shared Atlas runs the painter only when the key is
 * new, then copies the picture into a page. Stretchable boxes go through NineSlice, which works
 * out the size and the borders. Large art bypasses the atlas and is kept in a map of its own.
 */
#include "content/look/sprites.h"

#include <fmt/format.h>

#include <map>

#include "content/look/art.h"

namespace kb::look {
namespace {

using Painter = std::function<void(Sketch&)>;

constexpr int kLargestPackedArt = 96;

// Packs sprites on shelves. A full page is followed by another, which only costs draw calls.
class Atlas {
public:
    // The key alone decides: once it is known, the size and painter passed in are ignored. The
    // reference stays valid because a std::map never moves its elements.
    SpritePtr Get(const std::string& key, int width, int height, float pixelsPerUnit, const Painter& paint) {
        SpritePtr& sprite = sprites[key];
        if (!sprite) {
            Sketch sketch(width, height, pixelsPerUnit);
            paint(sketch);
            sprite = Place(sketch);
        }
        return sprite;
    }

private:
    // A sprite and its border must fit on one page, so neither side may exceed 1022 pixels.
    static constexpr int kWidth = 1024, kHeight = 1024;

    struct Shelf {
        int top, height, used;
    };

    Shelf& ShelfFor(int width, int height) {
        for (Shelf& shelf : shelves) {
            // A shelf may be only a little too tall, so that low sprites do not waste high
            // shelves: a padded height of 50 accepts shelves of 50 to 65.
            if (height <= shelf.height && shelf.height < height * 5 / 4 + 4 && shelf.used + width <= kWidth)
                return shelf;
        }
        // With no shelves yet the page counts as full, so the first sprite takes the branch that
        // makes one.
        int top = shelves.empty() ? kHeight : shelves.back().top + shelves.back().height;
        if (top + height > kHeight) {
            page = Texture::Sheet(kWidth, kHeight);
            shelves.clear();
            top = 0;
        }
        return shelves.emplace_back(Shelf{top, height, 0});
    }

    // The outermost pixels are repeated once, so that filtering never reads a neighbour.
    SpritePtr Place(const Sketch& sketch) {
        const int width = sketch.width + 2, height = sketch.height + 2;
        const std::vector<Pixel> pixels = sketch.Pixels();
        std::vector<Pixel> padded;
        for (int y = 0; y < height; ++y) {
            // Clamping does the repeating: for a sketch of 4 rows, the 6 padded rows read 0, 0, 1,
            // 2, 3, 3.
            const int row = std::clamp(y - 1, 0, sketch.height - 1) * sketch.width;
            for (int x = 0; x < width; ++x) padded.push_back(pixels[row + std::clamp(x - 1, 0, sketch.width - 1)]);
        }
        // Has to come before the write, since it may replace the page.
        Shelf& shelf = ShelfFor(width, height);
        page->Write(shelf.used, shelf.top, width, height, std::move(padded));
        SpritePtr sprite = Sprite::Create(page);
        const Vec2 corner(shelf.used + 1, shelf.top + 1);
        sprite->rect = {corner, corner + Vec2(sketch.width, sketch.height)};
        shelf.used += width;
        return sprite;
    }

    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
    std::map<std::string, SpritePtr> sprites;
};

Atlas& SharedAtlas() {
    static Atlas atlas;
    return atlas;
}

std::string Name(Color color) { return fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a); }

// `paint` is given the rounded box that fills the sprite, and half its side.
SpritePtr NineSlice(const std::string& key, float radius, float bottomExtra,
                    const std::function<void(Sketch&, const Figure& box, float half)>& paint) {
    constexpr float kHalfMiddle = 6;
    // Whole-pixel corners leave 12 pixels between them to stretch: radius 24 with no extra gives
    // half 30, side 60 and borders of 24.
    const float corner = std::ceil(radius);
    const float half = corner + bottomExtra + kHalfMiddle;
    const int side = static_cast<int>(half * 2);
    SpritePtr sprite = SharedAtlas().Get(fmt::format("{} {}", key, radius), side, side, 1, [&](Sketch& sketch) {
        // Half a pixel in, the edge runs through the centres of the outermost pixels, which come
        // out half covered and so look smooth.
        paint(sketch, Figure::Box({}, Vec2(half - 0.5f), radius), half);
    });
    sprite->border = {corner, corner + bottomExtra, corner, corner};
    return sprite;
}

// Few of these are ever on screen together, so each has its own texture, painted when it is first seen.
SpritePtr LargeArtSprite(Art art, int side) {
    static std::map<std::pair<Art, int>, SpritePtr> sprites;
    SpritePtr& sprite = sprites[{art, side}];
    if (sprite) return sprite;
    return sprite = Sprite::Create(Texture::Transient(side, side, [=] {
               Sketch sketch(side, side, static_cast<float>(side) / 2);
               PaintArt(sketch, art);
               return sketch.Pixels();
           }));
}

}  // namespace

SpritePtr ArtSprite(Art art, float size) {
    // A size of 64 paints 96 pixels and is packed; 128 paints 192 and gets its own texture.
    // Scaling by half the side lets the art span -1 to 1 at any resolution.
    const int side = size <= 44 ? 48 : size <= 100 ? 96 : size <= 220 ? 192 : 320;
    if (side > kLargestPackedArt) return LargeArtSprite(art, side);
    return SharedAtlas().Get(fmt::format("art {} {}", static_cast<int>(art), side), side, side,
                             static_cast<float>(side) / 2, [art](Sketch& sketch) { PaintArt(sketch, art); });
}

SpritePtr RoundedSprite(float radius) {
    return NineSlice("rounded", radius, 0, [](Sketch& sketch, const Figure& box, float) { sketch.Fill(box, kWhite); });
}

SpritePtr FaceSprite(const Swatch& swatch, float radius) {
    return NineSlice("face " + Name(swatch.base), radius, 0, [&](Sketch& sketch, const Figure& box, float half) {
        const Figure face = box.Grown(-kOutline);
        // Along the underside the face meets its lip, and needs no line.
        sketch.Fill(box & (box.Moved({0, kOutline}) | face), kInk);
        sketch.Fill(face, swatch.light, swatch.base, half * 0.4f);
        sketch.Fill(face - face.Moved({0, -4}), kWhite.WithAlpha(0.55f));
        if (radius < 20) return;
        // The glint is drawn above the origin, tilted 45 degrees towards the upper left, and only
        // then moved to the centre of the top left corner's arc.
        const Vec2 corner(radius - half, half - radius);
        const Figure glint = Figure::Oval({0, radius * 0.7f - 6}, {radius * 0.24f, radius * 0.13f});
        sketch.Fill(glint.Turned(45).Moved(corner), kWhite.WithAlpha(0.8f));
    });
}

SpritePtr OutlinedSprite(Color color, float radius) {
    return NineSlice("outlined " + Name(color), radius, 0, [=](Sketch& sketch, const Figure& box, float) {
        sketch.Fill(box, kInk);
        sketch.Fill(box.Grown(-kOutline), color);
    });
}

SpritePtr SlabSprite(const Swatch& swatch, float radius) {
    return NineSlice("slab " + Name(swatch.base), radius, kLip, [&](Sketch& sketch, const Figure& box, float) {
        const Figure inside = box.Grown(-kOutline);
        sketch.Fill(box, kInk);
        sketch.Fill(inside, swatch.dark);
        // The copy moved up by the lip's height cuts the base colour short, which leaves the dark
        // lip showing below.
        sketch.Fill(inside & inside.Moved({0, kLip}), swatch.base);
        sketch.Fill(inside - inside.Moved({0, -5}), swatch.light);
    });
}

SpritePtr PillSprite(const Swatch& swatch, Vec2 size) {
    // Fractions are dropped, so sizes that differ by less than a pixel can share a sprite.
    const glm::ivec2 pixels = glm::clamp(size, 2.0f, kCanvasSize.x);
    const Vec2 half = Vec2(pixels) * 0.5f;
    const std::string key = fmt::format("pill {} {} {}", Name(swatch.base), pixels.x, pixels.y);
    return SharedAtlas().Get(key, pixels.x, pixels.y, 1, [&](Sketch& sketch) {
        const Figure pill = Figure::Box({}, half, half.y);
        sketch.Fill(pill, swatch.light, swatch.base, half.y * 0.6f);
        sketch.Fill(pill - pill.Moved({0, half.y * 0.35f}), swatch.dark.WithAlpha(0.5f));
        sketch.Fill(Figure::Box({0, half.y * 0.45f}, half - half.y * 0.82f, half.y * 0.18f), kWhite.WithAlpha(0.5f));
    });
}

SpritePtr RibbonSprite(const Swatch& swatch) {
    return SharedAtlas().Get("ribbon " + Name(swatch.base), 104, 76, 1, [&](Sketch& sketch) {
        // The notch is the corner at (22, 0). Grown by 5, the tail reaches 47 by 33 from the
        // middle, which leaves 5 units on each side of the sprite for the outline.
        const Figure tail = Figure::Polygon({{-42, 28}, {42, 28}, {22, 0}, {42, -28}, {-42, -28}}).Grown(5);
        sketch.Fill(tail.Grown(kOutline), kInk);
        sketch.Fill(tail, swatch.dark);
        sketch.Fill(tail & tail.Moved({0, kLip - 2}), swatch.base, Lerp(swatch.base, swatch.dark, 0.5f), 28);
    });
}

SpritePtr GradientSprite(Color top, Color bottom) {
    // The picture is 2 units high, so a disc of radius 2 covers it to the corners and the gradient
    // runs from edge to edge.
    return SharedAtlas().Get("gradient " + Name(top) + " " + Name(bottom), 4, 64, 32,
                             [=](Sketch& sketch) { sketch.Fill(Figure::Disc({}, 2), top, bottom, 1); });
}

}  // namespace kb::look
