// The half of Texture that reads and writes image files.

#include <SDL_image.h>

#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace kb {
namespace {

// At four bytes a pixel this comes to 256 MiB.
constexpr std::uint64_t kMostPixels = 8192 * 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using File = std::span<const std::uint8_t>;

struct ImageHeader {
    const char* type;
    std::uint64_t width, height;
};

// The bytes 00 00 01 02 give 258. At most four bytes fit the result.
std::uint32_t BigEndian(File bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<ImageHeader> ReadPngHeader(File file) {
    // The 24 bytes are the signature (8), the first chunk's length and type (4 each), then width
    // and height (4 each).
    if (file.size() < 24 || !AsText(file).starts_with("\x89PNG\r\n\x1a\n") || AsText(file).substr(12, 4) != "IHDR") {
        return {};
    }
    // The decoder does not notice the end of its input, so the chunks must lead to the closing one.
    constexpr std::size_t kChunkFrame = 12;
    // A chunk is its data plus 12 bytes for length, type and checksum. IHDR holds 13 bytes, so the
    // second chunk starts at 8 + 12 + 13 = 33. Each step is at least 12, so the walk ends even on
    // bad lengths.
    for (std::size_t at = 8; at + kChunkFrame <= file.size(); at += kChunkFrame + BigEndian(file.subspan(at, 4))) {
        if (AsText(file).substr(at + 4, 4) != "IEND") continue;
        return ImageHeader{"PNG", BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4))};
    }
    return {};
}

std::optional<ImageHeader> ReadJpegHeader(File file) {
    if (!AsText(file).starts_with("\xff\xd8")) return {};
    // Segments follow the two opening bytes. The bound keeps every read below, up to at + 8,
    // inside the file.
    for (std::size_t at = 2; at + 9 < file.size() && file[at] == 0xff;) {
        const int marker = file[at + 1];
        // Markers c0 to cf start a frame, except c4, c8 and cc, which have other uses.
        const bool startsFrame = marker >> 4 == 0xc && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) {
            // The decoder would pad a file that was cut short with grey, and call it whole.
            if (AsText(file).find("\xff\xd9", at) == std::string_view::npos) return {};
            // Marker, length and precision take five bytes, then height comes before width.
            return ImageHeader{"JPG", BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2))};
        }
        // A second ff is padding, so only one byte is passed. Otherwise the length counts its own
        // two bytes but not the marker: a length of 16 moves on by 18.
        at += marker == 0xff ? 1 : 2 + BigEndian(file.subspan(at + 2, 2));
    }
    return {};
}

bool IsReasonable(std::uint64_t width, std::uint64_t height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= Texture::kLongestSide &&
           width * height <= kMostPixels;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(File file) {
    // The size is checked first, so that a few bytes cannot ask for gigabytes.
    auto header = ReadPngHeader(file);
    if (!header) header = ReadJpegHeader(file);
    // SDL takes the length as an int, so a larger file is refused before the cast.
    if (!header || !IsReasonable(header->width, header->height) || file.size() > std::numeric_limits<int>::max()) {
        return nullptr;
    }
    SDL_RWops* reader = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_TRUE has the loader close the reader, whether or not it succeeds.
    const Surface decoded(IMG_LoadTyped_RW(reader, SDL_TRUE, header->type), SDL_FreeSurface);
    // The decoder reads the size for itself, so its answer is checked as well.
    if (!decoded || !IsReasonable(decoded->w, decoded->h)) return nullptr;
    const Surface image(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!image) return nullptr;

    auto texture = Create(image->w, image->h);
    for (int y = 0; y < image->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are copied one by one.
        const auto* row = static_cast<const Pixel*>(image->pixels) + y * (image->pitch / sizeof(Pixel));
        std::copy_n(row, image->w, texture->pixels.begin() + y * image->w);
    }
    return texture;
}

Bytes Texture::EncodePng() const {
    // The surface borrows the texture's pixels, and freeing it leaves them alone.
    const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels().data()), width, height, 32,
                                                           width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
    Bytes file;
    SDL_RWops writer{};
    writer.hidden.unknown.data1 = &file;
    writer.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        Bytes& output = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        output.insert(output.end(), bytes, bytes + size * count);
        // Returning the full count tells SDL that everything was written.
        return count;
    };
    // SDL_FALSE because the writer lives on the stack and has no close function.
    if (!image || IMG_SavePNG_RW(image.get(), &writer, SDL_FALSE) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return file;
}

}  // namespace kb
