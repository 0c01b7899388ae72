#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/canvas/type/typeface.h"

namespace kb {

// The glyphs that have been drawn, packed into a texture. A full page is left to the texts that use it and a new one
// begun; only the last few are kept, so texts hold theirs weakly.
class GlyphAtlas {
public:
    struct Entry {
        Rect box;  // Pixels from the pen; empty for a blank glyph.
        Rect uv;   // At the box's bottom left and top right.
    };

    static GlyphAtlas& Get();
    GlyphAtlas() { BeginPage(); }

    // On the present page, which this call may have begun.
    Entry Find(const GlyphRequest& request);
    const std::shared_ptr<Texture>& Page() const { return pages.back(); }
    // Since the atlas was made, what has cost it time and memory.
    int PicturesDrawn() const { return picturesDrawn; }
    int PagesBegun() const { return pagesBegun; }

private:
    struct Shelf {
        int top, height, used;
    };
    void BeginPage();
    std::optional<glm::ivec2> Allocate(int width, int height);

    std::deque<std::shared_ptr<Texture>> pages;
    std::map<GlyphRequest, Entry> entries;
    std::vector<Shelf> shelves;
    int picturesDrawn = 0, pagesBegun = 0;
};

}  // namespace kb
