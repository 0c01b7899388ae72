/*
 * Shows loading progress through static functions that work on one shared value, `currentProcess`.
 * Init resets and shows the screen or hides it, Process moves the value forward, and DoRollBack
 * lowers it frame by frame. The value changes even without a screen; the labels and slider follow
 * if they exist.
 */
#include "screens/ui_load_game.h"

#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/per_scene.h"
#include "ui/ui_animation.h"

namespace kb {
namespace {

constexpr float kHundredth = 0.01f;

const ResetWithScene reset(UILoadGame::currentProcess, UILoadGame::lastProcess);

void SetPercentLabel(const std::string& text) {
    const auto screen = UILoadGame::instance;
    if (screen && screen->percentLabel) screen->percentLabel->SetText(text);
}

void MoveSlider() {
    const auto screen = UILoadGame::instance;
    if (screen && screen->processSlider) screen->processSlider->SetValue(UILoadGame::currentProcess);
}

}  // namespace

// Showing starts from zero, and the reset happens even without an instance. In that case nothing
// is animated and `actionOnDone` is not run.
void UILoadGame::Init(bool show, Action actionOnDone) {
    if (show) ResetView();
    if (!instance) return;
    if (!show) return instance->anim->Hide(std::move(actionOnDone));
    Tweens::Scale(instance->transform, 1.0f, 0.25f).SetRealTime();
    instance->anim->Show(nullptr, std::move(actionOnDone), true);
}

void UILoadGame::ResetView() {
    currentProcess = lastProcess = 0;
    SetPercentLabel("0");
    SetStatus("");
    MoveSlider();
}

void UILoadGame::Process(float start, float end, float process, const std::string& status) {
    // Between 0.25 and 0.75, a `process` of 0.5 puts the bar at 0.5. The exact comparison works
    // because callers pass the constant kStep itself.
    currentProcess = process == kStep ? currentProcess + kHundredth : start + (end - start) * process;
    // A value still below 0, as after a roll-back, leaves the labels and the slider as they are.
    if (currentProcess < 0) return;
    const float percent = std::floor(currentProcess * 100);
    if (percent < 100) SetPercentLabel(FormatNumber(percent, "F0"));
    SetStatus(status.empty() ? "Processing... please wait!" : status);
    MoveSlider();
}

void UILoadGame::SetStatus(const std::string& status) {
    if (instance && instance->statusLabel) instance->statusLabel->SetText(status);
}

// The texts and the action are taken by value because the coroutine outlives the call that started
// it.
Routine UILoadGame::DoRollBack(Action actionOnDone, bool autoHide, std::string status) {
    while (currentProcess > 0) {
        // Takes off a tenth per frame, 1 to 0.9 to 0.81, but at least one hundredth. Without that
        // minimum the value would shrink ever more slowly instead of passing 0.
        currentProcess -= std::max(currentProcess * 0.1f, kHundredth);
        if (currentProcess < 0) {
            SetPercentLabel("!?");
        } else {
            SetPercentLabel(FormatNumber(currentProcess * 100, "F0"));
            if (!status.empty()) SetStatus(status);
            MoveSlider();
        }
        co_await NextFrame();
    }
    // Unlike the loop, this also writes an empty status, which clears the label.
    SetStatus(status);
    if (autoHide) Init(false, actionOnDone);
}

}  // namespace kb
