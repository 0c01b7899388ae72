#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/surface/placement.h"
#include "engine/render/overlay.h"

namespace kb {

// Takes the graphics' quads to the screen, and groups by texture those that do not overlap, to save draw calls.
class CanvasPainter {
public:
    struct Options {
        Color color = kWhite;  // Multiplies the vertices'.
        bool runEffects = true;
        // For quads whose corners are a whole number of pixels from the origin.
        bool snapToPixels = false;
    };

    void Draw(std::span<const Placement> placements, OverlayList& list);

    // For the graphic that is being painted.
    float PixelsPerUnit() const { return current->projection.PixelsPerUnit(); }
    // Four vertices go round each quad.
    void AddQuads(const std::shared_ptr<Texture>& texture, std::span<const CanvasVertex> quads, Options options);

private:
    struct Piece {
        Rect bounds;
        std::optional<Rect> clip;
        std::size_t first, end;
    };
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<Piece> pieces;
    };

    std::span<const CanvasVertex> RunEffects(std::span<const CanvasVertex> quads, Color color);
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, Rect bounds);

    const Placement* current = nullptr;
    std::vector<CanvasVertex> recoloured;
    std::vector<OverlayVertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace kb
