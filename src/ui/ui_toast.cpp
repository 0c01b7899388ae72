#include "ui/ui_toast.h"

#include "audio/sound_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "screens/game_ui_manager.h"

namespace kb {
namespace {

constexpr float kSlideSeconds = 0.125f;
constexpr float kFadeSeconds = 0.15f;
// Time for the panel to be laid out around its new text.
constexpr float kSettleSeconds = 0.05f;

const ResetWithScene reset(UIToast::elapsedTime, UIToast::toastType, UIToast::Status);

bool Exists() {
    if (!UIToast::instance) Log::Warning("[UIToast]  instance NULL");
    return static_cast<bool>(UIToast::instance);
}

int LengthIn16BitUnits(std::string_view text) {
    int length = 0;
    for (const char32_t character : DecodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

void UIToast::SetUp() {
    if (std::exchange(placed, true)) return;
    if (closeButton) closeButton->onClick.Subscribe(this, [] { Hide(); });
    deActive->SetActive(false);
    mainTransform->transform.SetLocalPosition({});
    endAnchorredPosition = contentTransform->AnchoredPosition();
    starAnchorredPosition = contentStartPos->AnchoredPosition();
    contentTransform->SetAnchoredPosition(starAnchorredPosition);
}

void UIToast::Show(const std::string& mes, Icon icon, ToastType type, float timeAutoHide) {
    if (Exists()) instance->Show(mes, type, timeAutoHide, std::move(icon));
}

void UIToast::Show(std::string mes, ToastType type, float timeAutoHide, Icon icon, std::string soundEffect) {
    if (GameUIManager::HideObjAds()) return;
    SetUp();
    toastType = type;
    elapsedTime = timeAutoHide;
    if (iconImage && icon) iconImage->sprite = icon;
    if (iconImage && !icon) ShowTypeIcon(soundEffect);
    SoundManager::Play(soundEffect);

    const std::string text(Trim(WithLineBreaks(mes)));
    if (Status == UIAnimStatus::IsShow && !leaving && text == latestText) return Log::Warning("Sample mes... return");
    latestText = text;
    countdown.Stop();
    Tweens::Kill(contents.Get());
    Status == UIAnimStatus::IsHide || leaving ? SlideIn(text) : SwapText(text);
    deActive->SetActive(type == ToastType::Loading);
    countdown = StartRoutine(AutoHide());
}

std::string UIToast::WithLineBreaks(const std::string& mes) const {
    if (LengthIn16BitUnits(mes) <= maxLengthToSplit) return mes;
    for (const std::string end : {"...!", "...", ".", "!?", "!"}) {
        if (Contains(mes, end + " ")) return Replace(mes, end + " ", end + "\n");
    }
    return mes;
}

void UIToast::ShowTypeIcon(std::string& soundEffect) {
    const std::pair<Icon, std::string> kinds[] = {
        {iconLoading, ""}, {iconNotification, soundNotification}, {iconError, soundError}, {iconUnlock, soundUnlock}};
    const auto& [icon, sound] = kinds[static_cast<int>(toastType)];
    if (icon) iconImage->sprite = icon;
    if (!sound.empty()) soundEffect = sound;
}

void UIToast::SetFitting(bool fitting) {
    if (contentSizeFitter) contentSizeFitter->SetEnabled(fitting);
}

void UIToast::SlideIn(const std::string& text) {
    Status = UIAnimStatus::IsAnimationShow;
    leaving = false;
    message->SetText(text);
    SetFitting(false);
    Tweens::Kill(&contentTransform->transform);
    contentTransform->SetAnchoredPosition(starAnchorredPosition);
    Tweens::AnchoredMove(*contentTransform, endAnchorredPosition, kSlideSeconds)
        .SetDelay(kSettleSeconds)
        .SetRealTime()
        .OnStart([this, alpha = text.empty() ? 0.0f : 1.0f] {
            contents->alpha = alpha;
            SetFitting(true);
        })
        .OnComplete([] { Status = UIAnimStatus::IsShow; });
}

void UIToast::SwapText(const std::string& text) {
    Tweens::Fade(*contents, 0, kFadeSeconds).SetRealTime().OnComplete([this, text] {
        message->SetText(text);
        SetFitting(false);
        Tweens::Fade(*contents, text.empty() ? 0 : 1, kFadeSeconds)
            .SetDelay(kSettleSeconds)
            .SetRealTime()
            .OnStart([this] { SetFitting(true); });
    });
}

Routine UIToast::AutoHide() {
    while (elapsedTime > 0) {
        elapsedTime -= Time::Delta();
        co_await NextFrame();
    }
    leaving = true;
    deActive->SetActive(false);
    Tweens::Kill(&contentTransform->transform);
    Tweens::AnchoredMove(*contentTransform, starAnchorredPosition, kSlideSeconds).SetRealTime().OnComplete([] {
        Status = UIAnimStatus::IsHide;
    });
}

void UIToast::Hide(bool /*active*/) {
    if (Exists()) elapsedTime = 0;
}

void UIToast::Close() {
    if (toastType != ToastType::Loading) Hide();
}

void UIToast::Test() {
    constexpr std::array kSamples = {"With music we are the one!",
                                     "Let's the music!",
                                     "Let's the music!",
                                     "",
                                     "Got music!?",
                                     "Touching heaven on frequency!",
                                     "Oops... Don't do that! Touching...!"};
    ShowNotice(kSamples[indexTest]);
    indexTest = (indexTest + 1) % static_cast<int>(kSamples.size());
}

}  // namespace kb
