/*
 * Starts tweens and returns at once; the callbacks run later, from the tweens.
 */
#include "foundation/graphic_extend.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"

namespace kb {

void GraphicExtend::DOFadeInOut(Graphic& graphic, float fadeInTime, float holdTime, float fadeOutTime, float startAlpha,
                                float endAlpha, Action onDone) {
    graphic.color.a = startAlpha;
    // The fade back is created only when the first fade completes, so `onDone` comes after both
    // fades and the hold. The times and `onDone` are copied because this call has returned by
    // then.
    Tweens::Fade(graphic, endAlpha, fadeInTime).OnComplete([=, &graphic] {
        Tweens::Fade(graphic, startAlpha, fadeOutTime).SetDelay(holdTime).OnComplete(onDone);
    });
}

void GraphicExtend::DOOffsetY(Graphic& graphic, float offsetY, float timeAnimation, float delay, Action onDone) {
    // The target is fixed now, before the delay, from the present position.
    const float end = graphic.rect.AnchoredPosition().y + offsetY;
    Tweens::AnchoredMove(graphic.rect, Axis::Y, end, timeAnimation).SetDelay(delay).OnComplete(onDone);
}

void TextExtend::DOText(Text& text, int startValue, int endValue, float timeAnimation, float delayTime,
                        std::string format, Action onStep, Action onComplete) {
    // The serial makes the id the text's own, so counts on other texts go on.
    const std::string id = fmt::format("count {}", text.Life().Serial());
    Tweens::Kill(id);
    // An end value of 10 gives 0.1, raised to 0.25 s; 100 gives 1 s; 500 gives 5, cut to 1.5 s.
    if (timeAnimation == -1) timeAnimation = std::clamp(0.01f * static_cast<float>(endValue), 0.25f, 1.5f);
    const auto show = [&text, format](double value) {
        text.SetText(FormatText(format, {static_cast<std::int64_t>(std::floor(value))}));
    };
    Tweens::Value<double>(&text, startValue, endValue, timeAnimation, show)
        .SetId(id)
        .SetDelay(delayTime)
        .OnUpdate(onStep)
        .OnComplete(onComplete);
}

}  // namespace kb
