#pragma once

#include "engine/canvas/control.h"

namespace kb {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    // Whether a click may switch off the toggle that is on. Code always may.
    bool allowSwitchOff = false;

    // nullptr for none.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles;
};

// An on/off control; it starts off.
class Toggle final : public Control {
public:
    // Optional children that the toggle activates and deactivates.
    Handle<SceneObject> shownWhenOn, shownWhenOff;
    // For every change, by a click or by code. In a group, the toggle that goes off is told first.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value, bool notify = true);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(Handle<ToggleGroup> value);

    void OnPointerClick(const PointerEvent& pointer) override;
    void WhenEnabled() override { ShowState(); }

private:
    void SwitchOthersOff(bool notify);
    void ShowState();

    Handle<ToggleGroup> group;
    bool isOn = false;
};

}  // namespace kb
