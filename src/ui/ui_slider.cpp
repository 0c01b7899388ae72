/*
 * Ties a canvas slider to a text, the preferences and analytics. The stored value is put back at
 * creation and the change listener joins only before the first frame, so restoring a value does
 * not save or log it again. From then on a change runs through OnValueChanged, which refreshes the
 * text, then stores and logs the value. Scaling affects the text and the ScaleValue pair, while
 * the stored and logged values stay unscaled.
 */
#include "ui/ui_slider.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/platform/preferences.h"
#include "foundation/quality_manager.h"
#include "services/analytics_manager.h"

namespace kb {

void UISlider::WhenCreated() {
    if (!slider) slider = object.Get<Slider>();
    if (slider && autoSaveLoad) slider->SetValue(Preferences::GetFloat(Name(), slider->Value()));
}

void UISlider::BeforeFirstFrame() {
    if (!slider) return;
    slider->onValueChanged.Subscribe(this, &UISlider::OnValueChanged);
    if (autoUpdateStatus) UpdateStatus();
}

// Others may ask before this object has woken.
Slider& UISlider::Control() const { return slider ? *slider : *Handle<Slider>(object.Get<Slider>()); }

float UISlider::Value() const { return Control().Value(); }
void UISlider::SetValue(float value) { Control().SetValue(value); }
float UISlider::MinValue() const { return Control().MinValue(); }
void UISlider::SetMinValue(float value) { Control().SetMinValue(value); }
float UISlider::MaxValue() const { return Control().MaxValue(); }
void UISlider::SetMaxValue(float value) { Control().SetMaxValue(value); }
bool UISlider::WholeNumbers() const { return Control().WholeNumbers(); }
void UISlider::SetWholeNumbers(bool value) { Control().SetWholeNumbers(value); }

void UISlider::SetScaleValue(float value) {
    // The inverse of ScaleValue: with a scale of 100, a value of 50 sets the slider to 0.5. A
    // scale of zero has no inverse, so the call is ignored.
    if (scaleValue != 0) SetValue(value / scaleValue);
}

void UISlider::SetStringValue(const std::string& value) {
    if (valueText) valueText->SetText(toUpper ? UpperCase(value) : value);
}

void UISlider::UpdateStatus() {
    SetStringValue((valueFormat.empty() ? ToText(ScaleValue()) : FormatNumber(ScaleValue(), valueFormat)) + valueName);
}

void UISlider::OnChangedAction(const Mortal* owner, std::function<void(float)> action) {
    if (action) Control().onValueChanged.Subscribe(owner, std::move(action));
}

void UISlider::OnValueChanged(float value) {
    if (autoUpdateStatus) UpdateStatus();
    if (autoSaveLoad) {
        Preferences::SetFloat(Name(), value);
        Preferences::Save();
    }
    AnalyticsManager::LogEvent(Name(), {{"value_change", FormatNumber(value, "0.0")}});
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation) {
    // Ends on the exact target and refreshes the text even when autoUpdateStatus is off.
    const auto arrive = [this, nextValue] {
        SetValue(nextValue);
        UpdateStatus();
    };
    const int level = QualityManager::QualityInt();
    if (level == 0) return arrive();
    // The level multiplies the time: 0.2 seconds at level 3 gives a slide of 0.6 seconds.
    Tweens::Slide(Control(), nextValue, static_cast<float>(level) * timeAnimation).OnComplete(arrive);
}

}  // namespace kb
