/*
 * Keeps a value within its limits and shows it through the horizontal anchors of the handle and
 * the fill, or through an image's fill amount. Touches and changed limits go through SetValue,
 * which clamps, rounds, shows the result and only then raises the event.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/canvas/surface/surface.h"

namespace kb {
namespace {

void SetHorizontalAnchors(RectTransform& rect, float min, float max) {
    rect.SetAnchors({min, rect.AnchorMin().y}, {max, rect.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float newValue, bool notify) {
    if (std::isnan(newValue)) newValue = minValue;
    // Unlike std::clamp, this order allows crossed limits, and then gives the minimum.
    newValue = std::max(minValue, std::min(newValue, maxValue));
    if (wholeNumbers) newValue = std::nearbyint(newValue);
    const bool changed = newValue != value;
    value = newValue;
    // Needed even when the value is unchanged, since a new limit alone moves its share.
    ShowValue();
    if (changed && notify) onValueChanged.Raise(value);
}

void Slider::SetMinValue(float limit) {
    minValue = limit;
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsPressedBy(pointer)) return;
    const RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
    const RectTransform& track = moving && moving->Parent() ? *moving->Parent() : rect;
    const std::optional<Vec2> local = Surface::ScreenToLocal(track, pointer.position);
    if (!local) return;
    const Rect area = track.LocalRect();
    // On a track from -100 to 100, a touch at 50 is 0.75 of the way: 7.5 for limits of 0 and 10,
    // or 8 in whole numbers.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, local->x)));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (handleRect) SetHorizontalAnchors(*handleRect, share, share);
    if (!fillRect) return;
    auto* image = dynamic_cast<Image*>(fillRect->parts.graphic.Get());
    if (image && image->type == ImageType::Filled) {
        image->fillAmount = share;
    } else {
        SetHorizontalAnchors(*fillRect, 0, share);
    }
}

}  // namespace kb
