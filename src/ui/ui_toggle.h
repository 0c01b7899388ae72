#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class Toggle;
class UILocalizedText;

// A toggle that keeps its state in the preferences, under its object's name.
class UIToggle : public Component {
public:
    // The one created last.
    static inline Handle<UIToggle> instance;

    Handle<Toggle> toggle;
    Handle<UILocalizedText> status;
    std::string keyOn = "On";
    std::string keyOff = "Off";
    bool autoSaveLoad = true;

    // Brings the toggle in line with the stored state first.
    bool isOn();
    void SetIsOn(bool value);
    void UpdateStatus();
    // The action runs for as long as `owner` lives.
    void OnChangedAction(const Mortal* owner, std::function<void(bool)> action);

    void WhenCreated() override;
    void BeforeFirstFrame() override { UpdateStatus(); }

protected:
    virtual void OnValueChanged(bool value);

private:
    Toggle* Control();
};

// The vibration setting. It buzzes when switched on.
class UIVibrate : public UIToggle {
public:
    // Buzzes once, if the player allows it.
    static void Vibrate();

    void WhenCreated() override;

private:
    static inline Handle<UIVibrate> setting;
};

}  // namespace kb
