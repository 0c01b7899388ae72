#pragma once

#include <string>

#include "ui/ui_animation.h"

namespace kb {

class Button;

// The one message box. A button's action runs once the box has finished hiding.
class PopupMes : public Component {
public:
    static inline Handle<PopupMes> instance;
    static inline bool CanHideOnHardwareButtonClick = true;
    static inline Action actionOnHide;

    Handle<UIAnimation> anim;
    Handle<Text> title;
    Handle<Text> message;
    Handle<Button> confirmButton;
    Handle<Text> confirmButtonContent;
    Handle<Button> cancelButton;
    Handle<Text> cancelButtonContent;

    // An empty `cancelButton` makes a box with one button. Dropped while the box is animating; a later show in the
    // same frame, or while the box waits for another popup to come in, replaces the texts and actions.
    static void Show(const std::string& title, const std::string& message, const std::string& confirmButton = "Ok",
                     Action onConfirm = {}, const std::string& cancelButton = "Cancel", Action onCancel = {},
                     bool canHideOnHardwareButton = true);
    static void Hide();
    static UIAnimStatus Status();
    // Whether the box is up with this title, or on its way up.
    static bool Tells(std::string_view title);
    static bool IsAnimation() { return IsAnimating(Status()); }

    void WhenCreated() override { instance = this; }
    void AfterFrame() override;

private:
    static Routine ShowWhenFree(Handle<PopupMes> box);
    void Bind(Button& button, Action action);

    RoutineHandle showing;
};

}  // namespace kb
