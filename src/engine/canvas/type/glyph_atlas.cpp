#include "engine/canvas/type/glyph_atlas.h"

#include "engine/core/scene.h"
#include "engine/platform/screen.h"

namespace kb {
namespace {

constexpr int kPageWidth = 1024;
constexpr std::size_t kPagesKept = 4;
// Clear pixels around each glyph. Its quad takes in one, so that filtering softens its edges when it is turned.
constexpr int kMargin = 2;
constexpr int kShelfStep = 8;

// A new page is paid for in the frame that begins it, so a small screen gets small ones.
int PageHeight() { return std::max(Screen::width, Screen::height) > 1280 ? 1024 : 512; }

std::vector<Pixel> WithMargin(const GlyphPicture& picture) {
    const int width = picture.width + 2 * kMargin;
    std::vector<Pixel> pixels(width * (picture.height + 2 * kMargin));
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[y * picture.width], picture.width, &pixels[(y + kMargin) * width + kMargin]);
    }
    return pixels;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return Scene::Current().Service<GlyphAtlas>(); }

void GlyphAtlas::BeginPage() {
    if (pages.size() == kPagesKept) pages.pop_front();
    pages.push_back(Texture::Sheet(kPageWidth, PageHeight()));
    ++pagesBegun;
    entries.clear();
    shelves.clear();
}

// On the lowest shelf that it fits and does not leave much of empty, or else on a new one.
std::optional<glm::ivec2> GlyphAtlas::Allocate(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + width <= kPageWidth;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) {
        best->used += width;
        return glm::ivec2(best->used - width, best->top);
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > Page()->Height() || width > kPageWidth) return {};
    shelves.push_back({top, height, width});
    return glm::ivec2(0, top);
}

GlyphAtlas::Entry GlyphAtlas::Find(const GlyphRequest& request) {
    if (const auto known = entries.find(request); known != entries.end()) return known->second;
    const GlyphPicture picture = Typeface::Get(request.face).Draw(request);
    ++picturesDrawn;
    const int width = picture.width + 2 * kMargin, height = picture.height + 2 * kMargin;
    if (picture.pixels.empty() || width > kPageWidth || height > PageHeight()) return entries[request];

    std::optional<glm::ivec2> slot = Allocate(width, height);
    if (!slot) {
        BeginPage();
        slot = Allocate(width, height);
    }
    const glm::ivec2 corner = *slot + kMargin;
    Page()->Write(slot->x, slot->y, width, height, WithMargin(picture));

    const Vec2 size(picture.width + 2, picture.height + 2), topLeft(picture.left - 1, picture.top + 1);
    const Vec2 uv = Vec2(corner - 1) / Page()->Size(), uvSize = size / Page()->Size();
    return entries[request] = {{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)},
                               {uv + Vec2(0, uvSize.y), uv + Vec2(uvSize.x, 0)}};
}

}  // namespace kb
