/*
 * A control that turns a pointer click into an event, provided it is usable at that moment.
 */
#pragma once

#include "engine/canvas/control.h"

namespace kb {

class Button final : public Control {
public:
    Button() { disabledTint = {0.66f, 0.66f, 0.7f, 1}; }

    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*pointer*/) override {
        if (IsUsable()) onClick.Raise();
    }
};

}  // namespace kb
