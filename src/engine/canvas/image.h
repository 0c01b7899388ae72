#pragma once

#include "engine/canvas/graphic.h"

namespace kb {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
// Which way a filled image grows. The radial ones start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

// A sprite in a rect, or without one a plain rectangle of colour. Any field may be written at any time.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Simple and filled: the largest centred rectangle of the sprite's shape.
    bool preserveAspect = false;
    // Sliced: canvas units to a pixel of the sprite's border. Borders shrink to fit a rect that is too small for them.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;
    float fillAmount = 1;

    float PreferredSize(int axis) override;
    void Paint(CanvasPainter& painter) override;

private:
    // All that the geometry depends on.
    struct Shape {
        Rect area, uv;
        Vec2 pixels;
        Vec4 border;
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::LeftToRight;
        float borderScale = 0, fillAmount = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    void Rebuild();

    Shape shape;
    std::vector<CanvasVertex> quads;
};

}  // namespace kb
