/*
 * Keeps a canvas toggle, its stored state and its status text in step. A change runs through
 * OnValueChanged, which stores and logs it, while isOn reads the store back into the toggle.
 * UIVibrate adds a buzz to that path.
 */
#include "ui/ui_toggle.h"

#include "engine/canvas/toggle.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "services/analytics_manager.h"
#include "ui/ui_localized_text.h"

namespace kb {

// It listens from creation, ahead of everyone else: a listener that asks isOn() must find the new state stored.
void UIToggle::WhenCreated() {
    instance = this;
    if (!Control()) return;
    // Restored before listening, so that the stored state is not saved and logged as a change.
    if (autoSaveLoad) isOn();
    toggle->onValueChanged.Subscribe(this, &UIToggle::OnValueChanged);
}

Toggle* UIToggle::Control() {
    if (!toggle) toggle = object.Get<Toggle>();
    return toggle.Get();
}

bool UIToggle::isOn() {
    if (!Control()) return false;
    toggle->SetIsOn(Preferences::GetInt(Name(), toggle->IsOn() ? 1 : 0) == 1);
    return toggle->IsOn();
}

void UIToggle::SetIsOn(bool value) {
    if (Control()) toggle->SetIsOn(value);
}

void UIToggle::UpdateStatus() {
    if (status) status->SetKey(isOn() ? keyOn : keyOff);
}

void UIToggle::OnChangedAction(const Mortal* owner, std::function<void(bool)> action) {
    if (action && Control()) toggle->onValueChanged.Subscribe(owner, std::move(action));
}

void UIToggle::OnValueChanged(bool value) {
    if (autoSaveLoad) {
        Preferences::SetInt(Name(), value ? 1 : 0);
        Preferences::Save();
        // Must follow the saving: UpdateStatus asks isOn, which would read the old state and
        // switch the toggle back.
        UpdateStatus();
    }
    Log::Info(Name() + " " + ToText(value));
    AnalyticsManager::LogEvent(Name(), {{"value_change", value}});
}

void UIVibrate::WhenCreated() {
    // The base restores the state first, so a setting stored as on does not buzz at creation.
    UIToggle::WhenCreated();
    setting = this;
    OnChangedAction(this, [](bool on) {
        if (on) Device::Vibrate();
    });
}

void UIVibrate::Vibrate() {
    if (setting && setting->isOn()) Device::Vibrate();
}

}  // namespace kb
