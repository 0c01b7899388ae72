#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace kb {

// Draws a sprite, unlit, in its transform's XY plane; its size is its pixels over its pixelsPerUnit.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = kWhite;
    // Higher is drawn later; within one order, nearer is drawn later.
    int sortingOrder = 0;
    bool additive = false;

    void AddTo(Shot& shot) const override;
};

}  // namespace kb
