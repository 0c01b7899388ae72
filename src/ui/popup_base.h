#pragma once

#include "ui/game_object_extend.h"
#include "ui/ui_animation.h"

namespace kb {

class Button;

// A singleton popup that builds its data, fills its view and then animates in. T is the popup's own class.
template <class T>
class PopupBase : public GameObjectExtend {
public:
    static inline Handle<T> instance;

    Handle<UIAnimation> anim;
    Handle<SceneObject> notice;
    Handle<Button> backButton;

    static UIAnimStatus Status() {
        const Handle<UIAnimation> shared = SharedAnim();
        return shared ? shared->Status() : UIAnimStatus::IsHide;
    }
    static bool IsAnimation() { return IsAnimating(Status()); }

    virtual void InitData() = 0;
    virtual void FillData() = 0;
    virtual void ResetData() = 0;

    // The view is filled even when the show is then dropped.
    void AnimShow(Action onStart = {}, Action onCompleted = {}, Action onHide = {}) {
        InitData();
        FillData();
        if (const auto shared = SharedAnim()) shared->Show(onStart, onCompleted, onHide, true);
    }
    void AnimHide(Action onHide = {}) {
        if (const auto shared = SharedAnim()) shared->Hide(onHide);
    }

    static void ResetAndFill() {
        if (!instance) return;
        PopupBase& popup = *instance;
        popup.ResetData();
        popup.InitData();
        popup.FillData();
    }

    void WhenCreated() override {
        GameObjectExtend::WhenCreated();
        if (!anim) anim = object.Get<UIAnimation>();
        if (notice) notice->SetActive(false);
        instance = static_cast<T*>(this);
    }

private:
    static Handle<UIAnimation> SharedAnim() { return instance ? instance->PopupBase::anim : nullptr; }
};

}  // namespace kb
