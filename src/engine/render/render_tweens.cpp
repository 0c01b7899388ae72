#include "engine/render/render_tweens.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace kb::Tweens {

Tween FieldOfView(Camera& camera, float degrees, float duration) {
    return Field(&camera, camera.fieldOfView, degrees, duration);
}

Tween BackgroundColor(Camera& camera, Color end, float duration) {
    return Field(&camera, camera.backgroundColor, end, duration);
}

Tween Tint(SpriteRenderer& sprite, Color end, float duration) { return Field(&sprite, sprite.color, end, duration); }

Tween Fade(SpriteRenderer& sprite, float alpha, float duration) {
    return Field(&sprite, sprite.color.a, alpha, duration);
}

}  // namespace kb::Tweens
