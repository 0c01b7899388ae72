/*
 * Builds tweens for interface parts from a target, a way to read and set the value, an end and a
 * duration. Alphas and fill amounts are tweened directly as fields, while anchored positions and
 * slider values go through their accessors.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"

namespace kb::Tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 end, float duration, bool snapToWholeUnits) {
    const Handle<RectTransform> moved(rect);
    // Snapping rounds each value as it is set, the end included: 10.4 is set as 10.
    return To(
        &rect.transform, [moved] { return moved->AnchoredPosition(); },
        [=](Vec2 value) { moved->SetAnchoredPosition(snapToWholeUnits ? glm::round(value) : value); }, end, duration);
}

Tween AnchoredMove(RectTransform& rect, Axis axis, float end, float duration) {
    // An anchored position has only X and Y, so depth is tweened as a local move.
    if (axis == Axis::Z) return LocalMove(rect.transform, axis, end, duration);
    const Handle<RectTransform> moved(rect);
    const int index = static_cast<int>(axis);
    const auto set = [=](float value) {
        // The other coordinate is read afresh at each step, so an X and a Y tween can run on one
        // rect together.
        Vec2 position = moved->AnchoredPosition();
        position[index] = value;
        moved->SetAnchoredPosition(position);
    };
    return To(
        &rect.transform, [=] { return moved->AnchoredPosition()[index]; }, set, end, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) { return Field(&group, group.alpha, alpha, duration); }

Tween Fade(Graphic& graphic, float alpha, float duration) { return Field(&graphic, graphic.color.a, alpha, duration); }

Tween Fill(Image& image, float amount, float duration) { return Field(&image, image.fillAmount, amount, duration); }

Tween Slide(Slider& slider, float value, float duration) {
    return To(
        &slider, [&slider] { return slider.Value(); }, [&slider](float now) { slider.SetValue(now); }, value, duration);
}

}  // namespace kb::Tweens
