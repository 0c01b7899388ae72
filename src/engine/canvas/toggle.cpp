/*
 * Switches toggles on and off and keeps those of a group exclusive. Clicks and code both end in
 * SetIsOn, which updates the shown objects, then switches the rest of the group off, and raises
 * its own event last.
 */
#include "engine/canvas/toggle.h"

namespace kb {

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::find_if(toggles.begin(), toggles.end(),
                                 [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return on == toggles.end() ? nullptr : on->Get();
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn) return;
    // Stored before any listener runs, so that one which sets the same value again returns at the
    // check above instead of recursing.
    isOn = value;
    ShowState();
    if (isOn) SwitchOthersOff(notify);
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
    if (group) std::erase(group->toggles, Handle<Toggle>(this));
    group = value;
    if (!group) return;
    // Drops the handles of toggles that are gone before this one joins.
    EraseEmpty(group->toggles);
    group->toggles.push_back(this);
    if (isOn) SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent& /*pointer*/) {
    const bool heldOn = isOn && group && !group->allowSwitchOff;
    if (IsUsable() && !heldOn) SetIsOn(!isOn);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group) return;
    // A copy, since a listener may add toggles to the group.
    for (const Handle<Toggle>& other : std::vector(group->toggles)) {
        if (other && other.Get() != this) other->SetIsOn(false, notify);
    }
}

void Toggle::ShowState() {
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

}  // namespace kb
