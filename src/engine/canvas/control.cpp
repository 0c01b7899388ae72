/*
 * Tracks which finger holds a control and whether it is interactable, and reports each change to
 * the animator first and then to the event's subscribers.
 */
#include "engine/canvas/control.h"

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"

namespace kb {

void Control::SetInteractable(bool value) {
    if (value == interactable) return;
    // Released while still interactable, so the press ends with its own event before the control
    // is reported as disabled.
    if (!value) SetPressedBy({});
    interactable = value;
    TriggerAnimator();
    onInteractableChanged.Raise(value);
}

bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const Transform* node = &transform; node; node = node->Parent()) {
        const CanvasGroup* group = node->object.Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::OnPointerDown(const PointerEvent& pointer) {
    // The first finger keeps the press; others are ignored until it ends.
    if (!IsPressed() && IsUsable()) SetPressedBy(pointer.fingerId);
}

void Control::OnPointerUp(const PointerEvent& pointer) {
    if (IsPressedBy(pointer)) SetPressedBy({});
}

void Control::SetPressedBy(std::optional<int> finger) {
    if (finger == pressingFinger) return;
    pressingFinger = finger;
    TriggerAnimator();
    onPressedChanged.Raise(IsPressed());
}

void Control::TriggerAnimator() {
    if (!animator || !animator->IsActiveAndEnabled()) return;
    // Clears triggers not yet consumed, so an outdated state cannot play after the new one.
    for (const char* trigger : {"Normal", "Pressed", "Disabled"}) animator->ResetTrigger(trigger);
    animator->SetTrigger(!interactable ? "Disabled" : IsPressed() ? "Pressed" : "Normal");
}

}  // namespace kb
