#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/canvas/rect_transform.h"

namespace kb {

class Animator;

// What buttons, toggles, sliders, text fields and scroll views share. A control's whole rect takes touches, with or
// without a graphic. An object has one at most.
class Control : public RectComponent, public PointerHandler {
public:
    Control() { rect.parts.control = this; }

    // These multiply the colours of all graphics from this object down. A canvas group disables without tinting.
    Color disabledTint = kWhite;
    Color pressedTint = kWhite;
    // When set, it is given the trigger "Normal", "Pressed" or "Disabled" at each change of state.
    Handle<Animator> animator;
    Event<bool> onPressedChanged;
    Event<bool> onInteractableChanged;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Running, interactable, and under no canvas group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return pressingFinger.has_value(); }
    Color Tint() const { return !interactable ? disabledTint : IsPressed() ? pressedTint : kWhite; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void WhenDisabled() override { SetPressedBy({}); }

protected:
    bool IsPressedBy(const PointerEvent& pointer) const { return pressingFinger == pointer.fingerId; }

private:
    void SetPressedBy(std::optional<int> finger);
    void TriggerAnimator();

    std::optional<int> pressingFinger;
    bool interactable = true;
};

}  // namespace kb
