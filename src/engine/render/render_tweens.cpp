#include "engine/render/render_tweens.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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

Tween Tint(MeshRenderer& renderer, Color end, float duration) {
    return To(
        &renderer, [&renderer] { return renderer.OwnMaterial()->color; },
        [&renderer](Color color) { renderer.OwnMaterial()->color = color; }, end, duration);
}

Tween Fade(MeshRenderer& renderer, float alpha, float duration) {
    return To(
        &renderer, [&renderer] { return renderer.OwnMaterial()->color.a; },
        [&renderer](float value) { renderer.OwnMaterial()->color.a = value; }, alpha, duration);
}

Tween Flash(MeshRenderer& renderer, Color color, float duration) {
    renderer.flash = color;
    return Field(&renderer, renderer.flash.a, 0, duration).SetEase(Ease::InQuad);
}

}  // namespace kb::Tweens
