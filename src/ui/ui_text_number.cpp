/*
 * Hands a count between two numbers to TextExtend, with sounds for its ticks and its end; without
 * a text nothing happens, and onDone is not run.
 */
#include "ui/ui_text_number.h"

#include "audio/sound_manager.h"
#include "engine/canvas/text.h"
#include "foundation/graphic_extend.h"

namespace kb {

void UITextNumber::WhenCreated() {
    if (!uiText) uiText = object.Get<Text>();
}

void UITextNumber::SetText(const std::string& value) {
    if (uiText) uiText->SetText(value);
}

void UITextNumber::DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime,
                               const std::string& fomat, Action onDone) {
    if (!uiText) return;
    // Both callbacks copy their sound names, so a change to the fields applies from the next
    // count.
    const auto tick = [sound = soundCount] { SoundManager::Play(sound); };
    const auto stop = [sound = soundCompleted, onDone] {
        SoundManager::Play(sound);
        CallIfSet(onDone);
    };
    TextExtend::DOText(*uiText, startValue, endValue, timeAnimation, delayTime, fomat, tick, stop);
}

}  // namespace kb
