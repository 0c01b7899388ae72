/*
 * Plays panels in and out and keeps their status. Show and Hide start routines that wait for the
 * end of the frame and for a running animation, then set the status and call Play. Play registers
 * the panel, settles earlier tweens, stores the callbacks and starts a slide, a fade or an
 * immediate change. Child elements play in after their parent has arrived but play out along with
 * it; CompleteShow and CompleteHide then set the final status and release the callbacks. The Do
 * functions at the end are separate effects for transforms, images and counting texts.
 */
#include "ui/ui_animation.h"

#include "audio/sound_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "ui/particle_lock_at.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

// The share of a there-and-back animation that the way there takes.
constexpr float kOutwardShare = 0.7f;

// Stands in where a callback must be set but has no work: Play looks at which callbacks are set
// when the type is None.
void Nothing() {}

}  // namespace

void UIAnimation::WhenCreated() { OwnRect(); }

void UIAnimation::BeforeFirstFrame() {
    // A panel that animates at the start ignores hideAtStart.
    if (animationAtStart) return Show();
    if (!hideAtStart) return;
    // Later in this frame, so that everything on the panel has had its first-frame hook.
    const auto hide = [this] {
        // A panel that has been played in the meantime must stay on.
        if (playCount == 0) object.SetActive(false);
    };
    Tweens::DelayedCall(this, 0, hide, true);
}

void UIAnimation::SetStatus(UIAnimStatus value) {
    if (std::exchange(status, value) != value) OnStatusChanged.Raise(value);
}

void UIAnimation::Show(Action onStart, Action onCompleted, Action onHide, bool playback) {
    onHideCompleted = std::move(onHide);
    // UIManager runs the routine, since the panel's own object may still be switched off. The
    // routine gets a handle and checks it after each wait, as the panel can be destroyed
    // meanwhile.
    UIManager::DoStartCoroutine(ShowAsync(this, playback, std::move(onStart), std::move(onCompleted)));
}

void UIAnimation::Hide(Action onCompleted) { UIManager::DoStartCoroutine(HideAsync(this, std::move(onCompleted))); }

Routine UIAnimation::ShowAsync(Handle<UIAnimation> panel, bool playback, Action onStart, Action onCompleted) {
    co_await EndOfFrame();
    // A show is dropped, not queued, when a panel of the same navigation type is coming in;
    // neither onStart nor onCompleted is then called.
    if (!panel || !UIManager::HasLists() || panel->IsRivalEntering()) co_return;
    while (panel && panel->IsAnimation()) co_await NextFrame();
    if (!panel || panel->status == UIAnimStatus::IsShow) co_return;
    // Coins still flying would cross the title coming in.
    if (panel->navigation == NavigationType::Popup) ParticleLockAt::ClearAll();
    // Set before Play, so that from here on other shows see this panel as a rival.
    panel->SetStatus(UIAnimStatus::IsAnimationShow);
    panel->Play(panel->animationIn, playback, onStart, onCompleted);
}

Routine UIAnimation::HideAsync(Handle<UIAnimation> panel, Action onCompleted) {
    co_await EndOfFrame();
    while (panel && panel->IsAnimation()) co_await EndOfFrame();
    // A hide asked for during the way in waits for it to finish. If the panel is already hidden,
    // onCompleted is not called.
    if (!panel || panel->status == UIAnimStatus::IsHide) co_return;
    panel->SetStatus(UIAnimStatus::IsAnimationHide);
    panel->Play(panel->animationOut, false, nullptr, nullptr, onCompleted);
}

bool UIAnimation::IsRivalEntering() const {
    // The panel itself is not left out, so a second Show during its own way in is dropped as well.
    const auto entering = [this](const Handle<UIAnimation>& other) {
        return other && other->navigation == navigation && other->status == UIAnimStatus::IsAnimationShow;
    };
    return std::ranges::any_of(UIManager::listScreen(), entering) ||
           std::ranges::any_of(UIManager::listPopup(), entering);
}

void UIAnimation::Play(Type type, bool playBack, Action onStart, Action onShowCompleted, Action onHideDone) {
    try {
        // Matters only for Type::None, which has no direction of its own. ShowElements passes a
        // show callback and so means a show; HideElements passes only a hide callback and so means
        // a hide.
        const bool askedToHide = !onShowCompleted && (onHideDone || status == UIAnimStatus::IsAnimationHide);
        const bool hides = type == Type::None ? askedToHide : type == Type::SlideOut || type == Type::FadeOut;
        Register();
        // Must come before the new callbacks are stored: finishing the earlier play can release
        // awaitingShow, and a callback added too soon would run with it. A slide in cuts the
        // earlier play off instead of finishing it.
        Settle(type != Type::SlideIn);
        // Tells the element callbacks of an earlier play that they are out of date.
        ++playCount;
        awaitingHide = hides ? std::move(onHideDone) : nullptr;
        // Added to a list, not put in place of the last one, so that a show cut short by another
        // still has its callback run on the next completion.
        if (!hides && onShowCompleted) awaitingShow.push_back(std::move(onShowCompleted));

        // With playBack the two ends swap: the panel enters from endPos, where it otherwise leaves
        // to, and a slide out with playBack leaves to startPos.
        if (type == Type::SlideIn) return SlideIn(GetPosition(playBack ? endPos : startPos), onStart);
        if (type == Type::SlideOut) return SlideOut(GetPosition(playBack ? startPos : endPos));
        if (type == Type::FadeIn) return FaceIn(onStart);
        if (type == Type::FadeOut) return FaceOut();
        Log::Warning("[UIAnimaion] None not implemented!");
        if (!hides) return ShowAtOnce(onStart);
        HideElements();
        CompleteHide();
    } catch (const std::exception& failure) {
        // A status left at IsAnimationShow or IsAnimationHide would keep later Show and Hide
        // routines waiting.
        SetStatus(UIAnimStatus::IsHide);
        Log::Error(fmt::format("[UIAnimaion] SlideIn: {}  {} | {}", ToText(object.IsDoomed()), Name(), failure.what()));
    }
}

void UIAnimation::Register() {
    const bool isScreen = navigation == NavigationType::Screen;
    // Elements of other navigation types are neither listed nor made current.
    if (!isScreen && navigation != NavigationType::Popup) return;
    if (!UIManager::HasLists()) throw std::logic_error("The interface root has not started");
    UIManager::Panels& list = isScreen ? UIManager::listScreen() : UIManager::listPopup();
    if (std::ranges::count(list, Handle<UIAnimation>(this)) == 0) list.emplace_back(this);
    isScreen ? UIManager::SetCurScreen(*this) : UIManager::SetCurPopup(*this);
}

// Comes before a show activates the object: finishing a hide switches it off.
void UIAnimation::Settle(bool finishOwnPlay) {
    running.Kill(finishOwnPlay);
    Tweens::Kill(&OwnRect().transform, true);
    if (canvasGroup) Tweens::Kill(canvasGroup.Get(), true);
}

RectTransform& UIAnimation::OwnRect() {
    if (!rectTransform) rectTransform = RectTransform::Of(object);
    return *rectTransform;
}

CanvasGroup& UIAnimation::OwnGroup() {
    if (!canvasGroup) canvasGroup = OwnRect().object.GetOrAdd<CanvasGroup>();
    return *canvasGroup;
}

Vec2 UIAnimation::GetPosition(MovePosition movePosition) { return UIManager::GetPosition(OwnRect(), movePosition); }

void UIAnimation::SlideIn(Vec2 from, Action onStart) {
    // An earlier fade out may have left the group at alpha 0, and a slide would then move an
    // invisible panel.
    if (OwnRect().parts.group) OwnGroup().alpha = 1;
    object.SetActive(true);
    OwnRect().SetAnchoredPosition(from);
    TweenIn(Tweens::AnchoredMove(OwnRect(), UIManager::startAnchoredPosition2D, timeAnimationIn), onStart);
}

void UIAnimation::FaceIn(Action onStart) {
    // Goes before the object is switched on, so that the panel does not appear at its old alpha
    // first.
    OwnGroup().alpha = 0;
    object.SetActive(true);
    // An earlier slide out may have left the panel at the edge it went to.
    OwnRect().SetAnchoredPosition(UIManager::startAnchoredPosition2D);
    TweenIn(Tweens::Fade(OwnGroup(), 1, timeAnimationIn), onStart);
}

void UIAnimation::ShowAtOnce(const Action& onStart) {
    if (OwnRect().parts.group) OwnGroup().alpha = 1;
    object.SetActive(true);
    OwnRect().SetAnchoredPosition(UIManager::startAnchoredPosition2D);
    Errors::Guard(Name(), [&] { CallIfSet(onStart); });
    OnStart.Raise();
    ShowElements();
}

void UIAnimation::SlideOut(Vec2 to) { TweenOut(Tweens::AnchoredMove(OwnRect(), to, timeAnimationOut)); }

void UIAnimation::FaceOut() { TweenOut(Tweens::Fade(OwnGroup(), 0, timeAnimationOut)); }

// Callers' callbacks are guarded here and below: one that throws must not leave the panel half way.
void UIAnimation::TweenIn(const Tween& tween, Action onStart) {
    running = tween.SetDelay(timeDelayIn).SetEase(Ease::OutCubic).SetRealTime();
    // Runs when the tween starts, not when Show is called.
    running.OnStart([this, onStart] {
        Errors::Guard(Name(), [&] { CallIfSet(onStart); });
        OnStart.Raise();
    });
    running.OnComplete([this] { ShowElements(); });
}

void UIAnimation::TweenOut(const Tween& tween) {
    // The hide is complete when the panel's own tween ends, even if an element would take longer.
    running = tween.SetDelay(timeDelayOut).SetEase(Ease::InCubic).SetRealTime().OnComplete([this] { CompleteHide(); });
    HideElements();
}

std::vector<Handle<UIAnimation>> UIAnimation::Elements() const {
    std::vector<Handle<UIAnimation>> elements;
    for (const Transform* child : transform.Children()) {
        auto* element = child->object.Get<UIAnimation>();
        // Looks at direct children only; an element's own children are played by that element.
        if (element && !element->dontPlayWithParent && !child->object.IsDoomed()) elements.emplace_back(element);
    }
    return elements;
}

void UIAnimation::ShowElements() {
    const auto elements = Elements();
    if (elements.empty()) return CompleteShow();
    const Action complete = [self = Handle<UIAnimation>(this), play = playCount] {
        // If the panel has been played again since, the count differs and this late callback must
        // not mark it as shown.
        if (self && self->playCount == play) self->CompleteShow();
    };
    for (const Handle<UIAnimation>& element : elements) {
        // Only the last child reports completion. If the first takes 0.5 seconds and the last 0.2,
        // with no delays, the panel counts as shown after 0.2. The callback is passed for both
        // directions, so it also runs if the element's animationIn is one that hides.
        const Action done = element == elements.back() ? complete : Nothing;
        element->Play(element->animationIn, false, nullptr, done, done);
    }
}

void UIAnimation::HideElements() {
    for (const Handle<UIAnimation>& element : Elements()) {
        element->Play(element->animationOut, false, nullptr, nullptr, Nothing);
    }
}

void UIAnimation::ReleaseAwaitingShow() {
    // The list is emptied before the calls, so a callback that adds another does not change the
    // list being walked.
    for (const Action& callback : std::exchange(awaitingShow, {})) Errors::Guard(Name(), callback);
}

void UIAnimation::CompleteShow() {
    SetStatus(UIAnimStatus::IsShow);
    ReleaseAwaitingShow();
    OnShowCompleted.Raise();
}

void UIAnimation::CompleteHide() {
    SetStatus(UIAnimStatus::IsHide);
    // Callers still waiting for a show are released here too, or they would wait on a panel that
    // has gone.
    ReleaseAwaitingShow();
    Errors::Guard(Name(), [this] { CallIfSet(std::exchange(awaitingHide, nullptr)); });
    OnHideCompleted.Raise();
    Errors::Guard(Name(), [this] { CallIfSet(std::exchange(onHideCompleted, nullptr)); });
    // Comes last, so the callbacks above still find the object on.
    object.SetActive(!hideAtEnd);
}

// The move starts from the current z; from is used only for the way back. With autoRevese, 1
// second splits into 0.7 there and 0.3 back, and onDone runs after the return.
void UIAnimation::DoMoveZ(Handle<Transform> tran, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Action onDone) {
    if (!tran) return Log::Error("[UIAnimation] DoScale: tran NULL");
    Tweens::Kill(tran.Get());
    const auto move = [tran, timeAnimation](float z, float share, Ease ease) {
        return Tweens::LocalMove(*tran, Axis::Z, z, timeAnimation * share).SetEase(ease);
    };
    if (!autoRevese) {
        move(to, 1, Ease::OutCubic).SetDelay(delayTime).OnComplete(onDone);
        return;
    }
    move(to, kOutwardShare, Ease::InCubic).SetDelay(delayTime).OnComplete([=] {
        move(from, 1 - kOutwardShare, Ease::OutCubic).OnComplete(onDone);
    });
}

void UIAnimation::DoRotateZ(Handle<Transform> tran, float to, float timeAnimation, float delayTime, Action onDone) {
    if (!tran) return Log::Error("[UIAnimation] DoRotateZ: tran NULL");
    Tweens::Kill(tran.Get());
    // There is no way back here, and the turn takes 0.7 of timeAnimation.
    Tweens::Rotate(*tran, {0, 0, to}, timeAnimation * kOutwardShare)
        .SetDelay(delayTime)
        .SetEase(Ease::InOutCubic)
        .OnComplete(onDone);
}

void UIAnimation::DoAlpha(Handle<Image> img, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Action onDone) {
    if (!img) return Log::Error("[UIAnimation] DoScale: img NULL");
    Tweens::Kill(img.Get());
    // Applied at once, so the image already shows this alpha while a delay runs.
    img->color.a = from;
    const auto fade = [img, timeAnimation](float alpha, float share, Ease ease) {
        return Tweens::Fade(*img, alpha, timeAnimation * share).SetEase(ease);
    };
    if (!autoRevese) {
        fade(to, 1, Ease::OutCubic).OnComplete(onDone);
        return;
    }
    fade(to, kOutwardShare, Ease::InCubic).SetDelay(delayTime).OnComplete([=] {
        fade(from, 1 - kOutwardShare, Ease::OutCubic).OnComplete(onDone);
    });
}

void UIAnimation::DoNumber(Text& text, int startValue, int endValue, std::string fomat, Action onDone) {
    DoNumber(text, startValue, endValue, std::move(fomat), 0.01f, "sfx_score_loop", "sfx_score_stop", onDone);
}

void UIAnimation::DoNumber(Text& text, int startValue, int endValue, std::string fomat, float timeAnimationScale,
                           std::string soundCount, std::string soundCompleted, Action onDone) {
    text.SetText(ToText(startValue));
    // The last number shown is held by a shared pointer, so copies of the step share it. The sound
    // and the text change only when the whole number does, not on each update.
    const auto step = [&text, fomat, soundCount, shown = std::make_shared<std::int64_t>(startValue)](double value) {
        const auto number = static_cast<std::int64_t>(std::floor(value));
        if (std::exchange(*shown, number) == number) return;
        SoundManager::Play(soundCount);
        text.SetText(FormatText(fomat, {number}));
    };
    // The time follows endValue, not the distance counted. At a scale of 0.01, 100 takes 1 second,
    // 10 is raised from 0.1 to 0.25, and 500 is cut from 5 to 1.5.
    const float duration = std::clamp(static_cast<float>(endValue) * timeAnimationScale, 0.25f, 1.5f);
    Tweens::Value<double>(&text, startValue, endValue, duration, step).OnComplete([=, &text] {
        SoundManager::Play(soundCompleted);
        // Written again because the step skips unchanged numbers: with equal start and end values
        // the text would otherwise stay without its format.
        text.SetText(FormatText(fomat, {std::int64_t{endValue}}));
        CallIfSet(onDone);
    });
}

}  // namespace kb
