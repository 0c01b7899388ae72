#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace kb {

class Camera;
class MeshRenderer;
class SpriteRenderer;

// Each of these takes its component as its target.
namespace Tweens {

Tween FieldOfView(Camera& camera, float degrees, float duration);
Tween BackgroundColor(Camera& camera, Color end, float duration);
Tween Tint(SpriteRenderer& sprite, Color end, float duration);
Tween Fade(SpriteRenderer& sprite, float alpha, float duration);
// These two give the renderer its own material.
Tween Tint(MeshRenderer& renderer, Color end, float duration);
Tween Fade(MeshRenderer& renderer, float alpha, float duration);
// Covers the renderer with the colour at once, and lets it fade.
Tween Flash(MeshRenderer& renderer, Color color, float duration);

}  // namespace Tweens
}  // namespace kb
