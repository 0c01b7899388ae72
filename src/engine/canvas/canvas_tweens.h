#pragma once

#include "engine/tween/tween.h"

namespace kb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

namespace Tweens {

// The target of these is the rect's *transform*, as for moves and scales: `Kill(&rect.transform)` ends them all.
Tween AnchoredMove(RectTransform& rect, Vec2 end, float duration, bool snapToWholeUnits = false);
Tween AnchoredMove(RectTransform& rect, Axis axis, float end, float duration);

// The target of these is their first argument.
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween Slide(Slider& slider, float value, float duration);

}  // namespace Tweens
}  // namespace kb
