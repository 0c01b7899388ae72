#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kb {

// One texel: sRGB with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

// A picture in main memory, sent to the graphics card when it is first drawn. Rows run from the top, as in an image
// file, and so do texture coordinates: (0, 0) is the top left corner and (1, 1) the bottom right.
class Texture {
public:
    static constexpr int kLongestSide = 16384;

    // These throw std::invalid_argument for a side outside 1 to kLongestSide, or the wrong number of pixels.
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = kClear);
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<Pixel> pixels);
    // `paint` is given the texture coordinates of each pixel's middle.
    static std::shared_ptr<Texture> Paint(int width, int height, const std::function<Color(Vec2 uv)>& paint);
    // `produce` runs once, when the pixels are first drawn or read.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::vector<Pixel>()> produce);
    // Deferred, for what is cheap to make again: it is kept only on the card, and only while it is being drawn.
    static std::shared_ptr<Texture> Transient(int width, int height, std::function<std::vector<Pixel>()> produce);
    // For atlases: it is filled with Write and then kept only on the card. What is not written is undefined, and it
    // cannot be read back.
    static std::shared_ptr<Texture> Sheet(int width, int height);
    // PNG or JPEG; nullptr for anything broken or unreasonably large.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> file);
    // A packaged image, shared while anyone holds it; nullptr when it is missing or broken.
    static std::shared_ptr<Texture> Load(std::string_view resourceName);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const std::vector<Pixel>& Pixels() const;
    // Clamped to the picture.
    Pixel At(int x, int y) const;
    // Sets a block of a sheet. Throws std::invalid_argument when it does not fit.
    void Write(int x, int y, int blockWidth, int blockHeight, std::vector<Pixel> block);
    std::vector<std::uint8_t> EncodePng() const;

    // Set these before the first draw.
    bool repeats = false;
    // Keeps the picture clean when drawn at less than half its size, and is slower to draw. Not for atlases.
    bool mipmaps = false;

private:
    friend class Gpu;
    struct Resident;
    struct Patch {
        int x, y, width, height;
        std::vector<Pixel> pixels;
    };

    Texture(int width, int height);

    int width, height;
    bool transient = false, sheet = false;
    mutable std::vector<Pixel> pixels;
    mutable std::function<std::vector<Pixel>()> produce;
    mutable std::shared_ptr<Resident> resident;
    mutable std::vector<Patch> unsent;
};

// A part of a texture to draw flat.
struct Sprite {
    // The widths, in pixels, of the edges that keep their size when the sprite is nine-sliced.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    // Over the whole texture. These give nullptr when there is no texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Border border);

    Vec2 Size() const { return rect.Size(); }
    // The texture coordinates of a point given in fractions of the sprite from its BOTTOM left.
    Vec2 Uv(Vec2 fraction) const {
        return Vec2(LerpUnclamped(rect.min.x, rect.max.x, fraction.x),
                    LerpUnclamped(rect.max.y, rect.min.y, fraction.y)) /
               texture->Size();
    }

    std::shared_ptr<Texture> texture;
    Rect rect;  // Pixels of the texture, from its top left.
    Border border;
    Vec2 pivot{0.5f};  // From the bottom left.
    float pixelsPerUnit = 100;
    std::string name;
};

}  // namespace kb
