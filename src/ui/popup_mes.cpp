/*
 * Fills the one message box and brings it in as soon as no other popup is on its way in. Show
 * writes the texts, binds the buttons and starts ShowWhenFree; a button stores its action and
 * calls Hide, and the action runs when the hide animation is done.
 */
#include "ui/popup_mes.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/input.h"
#include "ui/ui_manager.h"

namespace kb {

static const ResetWithScene reset(PopupMes::CanHideOnHardwareButtonClick, PopupMes::actionOnHide);

void PopupMes::Show(const std::string& title, const std::string& message, const std::string& confirmButton,
                    Action onConfirm, const std::string& cancelButton, Action onCancel, bool canHideOnHardwareButton) {
    if (!instance) return Log::Error("PopupMes NULL");
    if (IsAnimation()) return;
    // Set after the checks above, so a dropped show leaves the box on screen with its own setting.
    CanHideOnHardwareButtonClick = canHideOnHardwareButton;

    PopupMes& box = *instance;
    box.title->SetText(title);
    box.message->SetText(message);
    box.confirmButtonContent->SetText(confirmButton);
    box.Bind(*box.confirmButton, std::move(onConfirm));
    box.cancelButton->object.SetActive(!cancelButton.empty());
    if (!cancelButton.empty()) {
        box.cancelButtonContent->SetText(cancelButton);
        box.Bind(*box.cancelButton, std::move(onCancel));
    }
    // Until the box begins to come in, each show takes it: the texts and actions of the last one win.
    if (!box.showing.IsRunning()) box.showing = UIManager::DoStartCoroutine(ShowWhenFree(instance));
}

// Another popup coming in drops a show, and the notice would be lost: the box waits for its turn instead.
Routine PopupMes::ShowWhenFree(Handle<PopupMes> box) {
    // UIAnimation may drop a request, so it is repeated each frame until the status leaves IsHide.
    while (box->anim->Status() == UIAnimStatus::IsHide) {
        box->anim->Show();
        co_await NextFrame();
    }
}

void PopupMes::Bind(Button& button, Action action) {
    // The buttons are reused by each show, so the listener of the last one must go first.
    button.onClick.Clear();
    button.onClick.Subscribe(this, [action] {
        actionOnHide = action;
        Hide();
    });
}

void PopupMes::Hide() {
    // Without this, a box still waiting for its turn would come in after it was told to hide.
    if (instance) instance->showing.Stop();
    // The action is taken out before it runs, so a later hide cannot run it again.
    if (instance && instance->anim) instance->anim->Hide([] { CallIfSet(std::exchange(actionOnHide, nullptr)); });
}

UIAnimStatus PopupMes::Status() { return instance && instance->anim ? instance->anim->Status() : UIAnimStatus::IsHide; }

bool PopupMes::Tells(std::string_view title) {
    if (!instance || !instance->title || instance->title->GetText() != title) return false;
    const UIAnimStatus status = Status();
    return status == UIAnimStatus::IsShow || status == UIAnimStatus::IsAnimationShow || instance->showing.IsRunning();
}

void PopupMes::AfterFrame() {
    if (Input::Get().WasPressed(Key::Escape) && Status() == UIAnimStatus::IsShow && CanHideOnHardwareButtonClick)
        Hide();
}

}  // namespace kb
