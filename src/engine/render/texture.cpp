/*
 * Builds textures whose pixels are given at once, painted, produced on first read or written in
 * blocks to a sheet, and sprites that cover them. The factories go through the constructor, which
 * checks the size, and then set the fields that decide how pixels are obtained. Pixels() runs a
 * stored producer when it has nothing yet, and At reads through it; blocks for a sheet wait in
 * unsent instead.
 */
#include "engine/render/texture.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/resources.h"

namespace kb {

Pixel Pixel::From(Color color) {
    const auto byte = [](float value) {
        // Anything not above 0, NaN included, becomes 0; the added 0.5 rounds, so 0.5 gives 127.5
        // + 0.5 = 128.
        return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture::Texture(int width, int height) : width(width), height(height) {
    // The upper limit also keeps width * height, at most 16384 * 16384 = 268435456, within an int.
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        throw std::invalid_argument("A texture's side is out of range");
    }
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->pixels.assign(width * height, Pixel::From(fill));
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<Pixel> pixels) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    if (std::ssize(pixels) != width * height) throw std::invalid_argument("The pixels do not fill the texture");
    texture->pixels = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Paint(int width, int height, const std::function<Color(Vec2)>& paint) {
    auto texture = Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Half a pixel is added to reach the middle: 4 pixels across are sampled at 0.125,
            // 0.375, 0.625 and 0.875.
            texture->pixels[y * width + x] = Pixel::From(paint((Vec2(x, y) + 0.5f) / texture->Size()));
        }
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<Pixel>()> produce) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->produce = std::move(produce);
    return texture;
}

std::shared_ptr<Texture> Texture::Transient(int width, int height, std::function<std::vector<Pixel>()> produce) {
    auto texture = Deferred(width, height, std::move(produce));
    texture->transient = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Sheet(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    texture->sheet = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourceName) {
    static std::map<FilePath, std::weak_ptr<Texture>> loaded;
    const auto path = Resources::Find(resourceName);
    if (!path) return nullptr;
    // The map holds weak pointers, so an image that nobody holds any more, or that failed before,
    // is read again.
    if (auto held = loaded[*path].lock()) return held;
    const auto file = Files::Read(*path);
    auto texture = file ? Decode(*file) : nullptr;
    if (texture) texture->mipmaps = true;  // Packaged art is made for the largest screens.
    loaded[*path] = texture;
    return texture;
}

const std::vector<Pixel>& Texture::Pixels() const {
    // A lasting producer is taken out before it is called, so it runs once even if it gives
    // nothing; a transient one stays, to fill the pixels again whenever they are empty.
    if (produce && pixels.empty()) pixels = transient ? produce() : std::exchange(produce, nullptr)();
    pixels.resize(width * height);  // Leaves it clear when producing it has failed.
    return pixels;
}

Pixel Texture::At(int x, int y) const {
    return Pixels()[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, std::vector<Pixel> block) {
    // Negatives are ruled out first, and the subtraction cannot overflow as x + blockWidth could:
    // at x = 60 on a width of 64, a block may be 4 wide.
    if (!sheet || std::min({x, y, blockWidth, blockHeight}) < 0 || blockWidth > width - x || blockHeight > height - y ||
        std::ssize(block) != blockWidth * blockHeight) {
        throw std::invalid_argument("The block does not fit the sheet");
    }
    unsent.push_back({x, y, blockWidth, blockHeight, std::move(block)});
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) { return Create(std::move(texture), {}); }

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Border border) {
    if (!texture) return nullptr;
    // Measured before the texture is moved into the sprite.
    const Rect whole{{}, texture->Size()};
    return std::make_shared<Sprite>(Sprite{std::move(texture), whole, border});
}

}  // namespace kb
