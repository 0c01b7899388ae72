/*
 * Pops a word in, holds it and takes it out again, by scale or by depth. Show sets the shared
 * times, stops the tweens of the previous word and starts one of the two pops; the entrance, on
 * completion, starts the exit, and the end of the exit clears isAnimation. That flag and the times
 * are static, so a pop started with waitAnimation turns away calls on other toasts as well until
 * it ends.
 */
#include "ui/ui_perfect_toast.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"

namespace kb {
namespace {

const ResetWithScene reset(UIPerfectToast::isAnimation, UIPerfectToast::waitAnimationDone, UIPerfectToast::timeIn,
                           UIPerfectToast::timeDelay);

void EndPop() { UIPerfectToast::isAnimation = false; }

}  // namespace

void UIPerfectToast::WhenCreated() {
    if (!textMes) return Log::Error("[PerfectToast] textMes NULL");
    if (!textMesRectTransform) return Log::Error("[PerfectToast] textMesRectTransform NULL");
    textColor = textMes->color;
    textMes->SetText("");
    beginTranY = textMesRectTransform->AnchoredPosition().y;
}

void UIPerfectToast::Show(const std::string& mes, float timeAutoHide, bool waitAnimation, Color color) {
    if ((isAnimation && waitAnimationDone) || !textMes || !textMesRectTransform) return;
    // The exit takes timeIn as well, after the delay, so a full pop lasts 1.25 times timeAutoHide:
    // with 2 it is 0.5 in, 1.5 held and 0.5 out.
    timeIn = 0.25f * timeAutoHide;
    timeDelay = 0.75f * timeAutoHide;
    waitAnimationDone = waitAnimation;

    // Not completed: the old word's exit would only be started, and run over the new one.
    Tweens::Kill(textMes.Get());
    Tweens::Kill(&textMesRectTransform->transform);
    textMes->SetText(mes);
    // kClear selects the colour the text had at creation. Alpha starts at 0 because both pops fade
    // the word in.
    textMes->color = (color == kClear ? textColor : color).WithAlpha(0);

    const bool interrupts = std::exchange(isAnimation, true);
    if (type == UIAnimType::Scale) return PopByScale(interrupts ? scaleRe : scaleMax);
    PopByZoom(interrupts ? -150 : -500);
}

void UIPerfectToast::PopByScale(Vec3 startScale) {
    Transform& word = textMesRectTransform->transform;
    word.SetLocalPosition({});
    word.SetLocalScale(startScale);
    Tweens::Fade(*textMes, 0.95f, timeIn);
    Tweens::Scale(word, scaleMin, timeIn).OnComplete([self = Handle<UIPerfectToast>(this), &word] {
        // If the toast is gone by now, no exit will run to clear isAnimation, and it would go on
        // blocking later toasts.
        if (!self) return EndPop();
        Tweens::Fade(*self->textMes, 0, timeIn).SetDelay(timeDelay);
        Tweens::Scale(word, 0, timeIn).SetDelay(timeDelay).OnComplete(EndPop);
        Tweens::AnchoredMove(*self->textMesRectTransform, Axis::Y, self->maxTranY, timeIn).SetDelay(timeDelay);
    });
}

void UIPerfectToast::PopByZoom(float startDepth) {
    Transform& word = textMesRectTransform->transform;
    textMesRectTransform->SetAnchoredPosition({textMesRectTransform->AnchoredPosition().x, beginTranY});
    word.SetLocalPosition({Vec2(word.LocalPosition()), startDepth});
    Tweens::Fade(*textMes, 1, timeIn);
    Tweens::LocalMove(word, Axis::Z, 0, timeIn).OnComplete([text = textMes, &word, startDepth] {
        Tweens::Fade(*text, 0, timeIn).SetDelay(timeDelay);
        Tweens::LocalMove(word, Axis::Z, startDepth, timeIn).SetDelay(timeDelay).OnComplete(EndPop);
    });
}

}  // namespace kb
