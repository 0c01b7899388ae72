#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "ui/ui_anim_status.h"

namespace kb {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

// Slides or fades a panel in and out, in real time, and passes each play on to the panels directly under it.
// Requests take effect at the end of the frame. A show is dropped while another screen (or popup) is coming in; a
// request that is dropped or has nothing to do runs no callback.
class UIAnimation : public Component {
public:
    enum class NavigationType { None, Screen, Menu, Popup, Toast };
    enum class Type { None, SlideIn, SlideOut, FadeIn, FadeOut };
    enum class MovePosition {
        ParentPosition,
        LocalPosition,
        TopScreenEdge,
        RightScreenEdge,
        BottomScreenEdge,
        LeftScreenEdge
    };

    NavigationType navigation = NavigationType::None;
    bool dontPlayWithParent = false;
    bool hideAtStart = true;
    bool hideAtEnd = true;
    bool animationAtStart = false;
    Event<UIAnimStatus> OnStatusChanged;

    Type animationIn = Type::FadeIn;
    MovePosition startPos = MovePosition::ParentPosition;
    float timeAnimationIn = 0.25f;
    float timeDelayIn = 0;
    Event<> OnStart;
    Event<> OnShowCompleted;

    Type animationOut = Type::FadeOut;
    MovePosition endPos = MovePosition::ParentPosition;
    float timeAnimationOut = 0.175f;
    float timeDelayOut = 0;
    Event<> OnHideCompleted;
    // Runs once, at the end of the next hide.
    Action onHideCompleted;

    Handle<RectTransform> rectTransform;
    Handle<CanvasGroup> canvasGroup;

    UIAnimStatus Status() const { return status; }
    void SetStatus(UIAnimStatus value);
    bool IsAnimation() const { return IsAnimating(status); }

    // With `playback`, a slide comes in from the side that the hide leaves to. The flag is constrained so that neither
    // `{}` nor a lambda can pass for it.
    void Show() { Show(false); }
    void Show(std::same_as<bool> auto playback) { Show(nullptr, nullptr, nullptr, playback); }
    void Show(Action onStart, Action onCompleted, std::same_as<bool> auto playback) {
        Show(std::move(onStart), std::move(onCompleted), nullptr, playback);
    }
    void Show(Action onStart, Action onCompleted = {}, Action onHide = {}, bool playback = true);
    void Hide(Action onCompleted = {});

    // Plays at once. An "in" type always ends shown and an "out" type hidden.
    void Play(Type type, bool playBack = false, Action onStart = {}, Action onShowCompleted = {},
              Action onHideDone = {});
    Vec2 GetPosition(MovePosition movePosition);

    // These four run in game time.
    static void DoMoveZ(Handle<Transform> tran, float from = 0, float to = -100, float timeAnimation = 0.25f,
                        float delayTime = 0.01f, bool autoRevese = false, Action onDone = {});
    static void DoRotateZ(Handle<Transform> tran, float to = 90, float timeAnimation = 0.25f, float delayTime = 0.01f,
                          Action onDone = {});
    static void DoAlpha(Handle<Image> img, float from = 1, float to = 0, float timeAnimation = 0.25f,
                        float delayTime = 0.01f, bool autoRevese = false, Action onDone = {});
    static void DoNumber(Text& text, int startValue, int endValue, std::string fomat, Action onDone = {});
    static void DoNumber(Text& text, int startValue, int endValue, std::string fomat, float timeAnimationScale,
                         std::string soundCount = "", std::string soundCompleted = "", Action onDone = {});

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    static Routine ShowAsync(Handle<UIAnimation> panel, bool playback, Action onStart, Action onCompleted);
    static Routine HideAsync(Handle<UIAnimation> panel, Action onCompleted);

    RectTransform& OwnRect();
    CanvasGroup& OwnGroup();
    bool IsRivalEntering() const;
    void Register();
    void Settle(bool finishOwnPlay);
    void TweenIn(const Tween& tween, Action onStart);
    void TweenOut(const Tween& tween);
    void SlideIn(Vec2 from, Action onStart);
    void FaceIn(Action onStart);
    void SlideOut(Vec2 to);
    void FaceOut();
    void ShowAtOnce(const Action& onStart);
    std::vector<Handle<UIAnimation>> Elements() const;
    void ShowElements();
    void HideElements();
    void CompleteShow();
    void CompleteHide();
    void ReleaseAwaitingShow();

    UIAnimStatus status = UIAnimStatus::IsHide;
    Tween running;
    // A play that interrupts a show inherits those who wait for it, so that no parent waits for ever.
    std::vector<Action> awaitingShow;
    Action awaitingHide;
    int playCount = 0;
};

}  // namespace kb
