#pragma once

#include <string>

#include "engine/core/event.h"

// Small animations of texts and images, in game time.
namespace kb {

class Graphic;
class Text;

namespace GraphicExtend {
// From `startAlpha` to `endAlpha` and, after the hold, back.
void DOFadeInOut(Graphic& graphic, float fadeInTime, float holdTime, float fadeOutTime, float startAlpha = 0,
                 float endAlpha = 1, Action onDone = {});
void DOOffsetY(Graphic& graphic, float offsetY, float timeAnimation, float delay = 0, Action onDone = {});
}  // namespace GraphicExtend

namespace TextExtend {
// Counts, replacing the text's running count. A time of -1 is chosen from the end value.
void DOText(Text& text, int startValue, int endValue, float timeAnimation = -1, float delayTime = 0,
            std::string format = "{0}", Action onStep = {}, Action onComplete = {});
}  // namespace TextExtend

}  // namespace kb
