/*
 * Checks textures on the processor side: decoding and encoding, halving a mipmap level, and
 * refusing bad data or bad rectangles. Ramp paints a small picture in memory and Jpeg reads one
 * from the fixtures, and both serve as good input and as files to be broken. Decoding reports
 * failure by an empty result, whereas Write throws.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/render/gl/gpu.h"

namespace kb {
namespace {

std::shared_ptr<Texture> Ramp() {
    // Alpha varies along with red, so a round trip that dropped or premultiplied it would show.
    return Texture::Paint(7, 5, [](Vec2 uv) { return Color{uv.x, uv.y, 0.5f, uv.x}; });
}

Bytes Jpeg() { return Files::Read(FilePath(KNOCKABOUT_FIXTURES) / "images/orange.jpg").value(); }

TEST(Texture, PngKeepsEveryPixelAndJpegDecodes) {
    const auto copy = Texture::Decode(Ramp()->EncodePng());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), 7);
    EXPECT_EQ(copy->Pixels(), Ramp()->Pixels());

    const auto orange = Texture::Decode(Jpeg());
    ASSERT_TRUE(orange);
    EXPECT_EQ(orange->Size(), Vec2(16, 8));
    // JPEG is lossy, hence the margin; it stores no alpha, so that must come out opaque.
    EXPECT_NEAR(orange->At(3, 3).g, 128, 4);
    EXPECT_EQ(orange->At(3, 3).a, 255);
}

TEST(Texture, AMipmapLevelHalvesEachSideAndAveragesWhatItCovers) {
    const auto shade = [](int value) { return Pixel{static_cast<std::uint8_t>(value), 0, 0, 255}; };
    struct Case {
        int width, height;
        std::vector<int> reds, halved;
    };
    // A side of 1 stays 1 and averages in the other direction alone: 1 x 4 gives (0 + 100) / 2 =
    // 50 and 227.5, rounded up to 228.
    for (const auto& [width, height, reds, halved] : std::vector<Case>{
             {2, 2, {0, 1, 2, 2}, {1}},  // Rounded to nearest: 5 / 4.
             {4, 2, {10, 20, 30, 40, 50, 60, 70, 80}, {35, 55}},
             {3, 3, {8, 8, 255, 8, 8, 255, 255, 255, 255}, {8}},  // The odd row and column are left out.
             {1, 4, {0, 100, 200, 255}, {50, 228}},
             {3, 1, {40, 60, 255}, {50}},
         }) {
        std::vector<Pixel> pixels;
        for (const int red : reds) pixels.push_back(shade(red));
        std::vector<Pixel> expected;
        for (const int red : halved) expected.push_back(shade(red));
        EXPECT_EQ(HalvedLevel(pixels, width, height), expected) << width << 'x' << height;
    }
}

TEST(Texture, BrokenFilesDecodeToNothing) {
    EXPECT_FALSE(Texture::Decode(AsBytes("GIF89a, which is not one of ours")));
    // The closing IEND chunk: length, type and checksum of 4 bytes each. All pixel data comes
    // before it, so a file lacking just this may still decode.
    const std::size_t pngTrailer = 12;
    for (const auto& [file, optionalEnd] : {std::pair(Ramp()->EncodePng(), pngTrailer), {Jpeg(), 0}}) {
        for (std::size_t length = 0; length < file.size() - optionalEnd; length += 7) {
            EXPECT_FALSE(Texture::Decode(std::span(file).first(length))) << length;
        }
    }
    Bytes giant = Jpeg();
    // Height and width follow the frame marker after 2 bytes of marker, 2 of length and 1 of
    // precision. Both become 0xf0f0 = 61680, some 3.8 billion pixels.
    std::fill_n(giant.begin() + AsText(giant).find("\xff\xc0") + 5, 4, 0xf0);
    EXPECT_FALSE(Texture::Decode(giant));
}

TEST(Texture, WritingOutsideItThrows) {
    const std::vector<Pixel> block(4);
    const auto sheet = Texture::Sheet(7, 5);
    EXPECT_THROW(sheet->Write(6, 0, 2, 2, block), std::invalid_argument);
    EXPECT_THROW(sheet->Write(0, -1, 2, 2, block), std::invalid_argument);
    // Fits the sheet, but 3 x 2 needs six pixels and the block has four.
    EXPECT_THROW(sheet->Write(0, 0, 3, 2, block), std::invalid_argument);
}

}  // namespace
}  // namespace kb
