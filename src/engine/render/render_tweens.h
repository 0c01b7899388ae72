#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace kb {

class Camera;
class SpriteRenderer;

// Each of these takes its component as its target.
namespace Tweens {

Tween FieldOfView(Camera& camera, float degrees, float duration);
Tween BackgroundColor(Camera& camera, Color end, float duration);
Tween Tint(SpriteRenderer& sprite, Color end, float duration);
Tween Fade(SpriteRenderer& sprite, float alpha, float duration);

}  // namespace Tweens
}  // namespace kb
