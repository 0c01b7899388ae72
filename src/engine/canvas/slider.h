#pragma once

#include "engine/canvas/control.h"

namespace kb {

// A value between two limits, from left to right. When it is not interactable it is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    // Both optional; each moves across its parent's rect by its horizontal anchors. A fill that is a filled image
    // stays where it is and gets the fill amount.
    Handle<RectTransform> fillRect, handleRect;
    // For every change, by a touch or by code.
    Event<float> onValueChanged;

    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    // Clamped to the limits, and rounded for whole numbers.
    void SetValue(float newValue, bool notify = true);
    void SetMinValue(float limit);
    void SetMaxValue(float limit);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void WhenEnabled() override { ShowValue(); }

private:
    void ShowValue();

    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
};

}  // namespace kb
