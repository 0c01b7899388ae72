/*
 * Makes the flag sprites for players: country pictures from the flags folder, and one star drawn
 * in code. CountryFlags gives every listed file a sprite at once, but leaves the pixels to a
 * function held by its transient texture. That function loads the picture and has Halved shrink
 * it.
 */
#include "content/match/flags.h"

#include "content/look/palette.h"
#include "content/look/sketch.h"
#include "engine/platform/resources.h"

namespace kb {
namespace {

// Averages blocks of two by two, weighting colour by alpha so that clear pixels do not stain the
// edges.
std::vector<Pixel> Halved(const Texture& picture) {
    const int width = picture.Width();
    const std::vector<Pixel>& pixels = picture.Pixels();
    std::vector<Pixel> halved;
    for (int y = 0; y + 1 < picture.Height(); y += 2) {
        for (int x = 0; x + 1 < width; x += 2) {
            glm::ivec4 sum;
            for (const int offset : {0, 1, width, width + 1}) {
                const Pixel pixel = pixels[y * width + x + offset];
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
            }
            // Red 65025 and alpha 255 in the sum, as from one opaque red pixel, give red 255 and
            // alpha 63. A wholly clear block divides by 1, not by zero.
            const glm::u8vec4 mean(glm::ivec3(sum) / std::max(sum.a, 1), sum.a / 4);
            halved.push_back({mean.r, mean.g, mean.b, mean.a});
        }
    }
    return halved;
}

// There are some 250 flags and a match shows eight, so each is decoded when it is drawn, to half its file's size.
std::shared_ptr<Sprite> Flag(const std::string& file) {
    constexpr int kWidth = 160, kHeight = 120;
    const auto texture = Texture::Transient(kWidth, kHeight, [file] {
        const auto picture = Texture::Load(file);
        // The exact size makes Halved return the 160 by 120 pixels the texture is declared with.
        const bool fits = picture && picture->Width() == 2 * kWidth && picture->Height() == 2 * kHeight;
        return fits ? Halved(*picture) : std::vector<Pixel>();
    });
    texture->mipmaps = true;
    auto flag = Sprite::Create(texture);
    flag->name = FilePath(file).stem().string();
    return flag;
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> CountryFlags() {
    std::vector<std::shared_ptr<Sprite>> flags;
    for (const std::string& file : Resources::List("flags")) flags.push_back(Flag(file));
    return flags;
}

std::shared_ptr<Sprite> HouseFlag() {
    look::Sketch sketch(128, 96);
    sketch.Fill(look::Figure::Box({}, {60, 42}, 8), kWhite);
    sketch.Fill(look::Figure::Box({}, {56, 38}, 5), look::kBlue.base, look::kBlue.dark, 38);
    sketch.Fill(look::Figure::Star(5, 26, 11).Grown(2).Moved({0, -2}), look::kYellow.light);
    return Sprite::Create(Texture::Create(sketch.width, sketch.height, sketch.Pixels()));
}

}  // namespace kb
