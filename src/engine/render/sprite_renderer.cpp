/*
 * Queues a sprite in the shot for sorting, to be turned into a rectangle later.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/shot.h"

namespace kb {

void SpriteRenderer::AddTo(Shot& shot) const {
    if (!sprite || !sprite->texture) return;
    const Mat4 matrix = transform.WorldMatrix();
    // Only the matrix is fixed now; the sprite and color are read when this runs, so the renderer
    // must still exist then.
    const auto add = [this, matrix](OverlayList& list) {
        const Vec2 size = sprite->Size() / sprite->pixelsPerUnit;
        list.SetTransform(matrix);
        list.SetAdditive(additive);
        list.AddRect(sprite->texture, {-sprite->pivot * size, (1.0f - sprite->pivot) * size}, sprite->Uv({0, 0}),
                     sprite->Uv({1, 1}), color);
    };
    shot.pendingSprites.push_back({sortingOrder, transform.Position(), add});
}

}  // namespace kb
