#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "ui/ui_anim_status.h"

namespace kb {

class Button;
class CanvasGroup;
class ContentSizeFitter;
class Image;
class RectTransform;
struct Sprite;
class Text;

enum class ToastType { Loading, Notification, Error, Unlock };

// The one toast. There is no queue: the latest request wins. Its time on screen is game time.
class UIToast : public Component {
public:
    using Icon = std::shared_ptr<Sprite>;

    static inline Handle<UIToast> instance;
    static inline float elapsedTime = 0;  // Seconds left.
    static inline ToastType toastType = ToastType::Loading;
    static inline UIAnimStatus Status = UIAnimStatus::IsHide;

    Handle<RectTransform> mainTransform;
    // Authored where it is shown; it hides at the marker.
    Handle<RectTransform> contentTransform;
    Handle<RectTransform> contentStartPos;
    Handle<CanvasGroup> contents;
    Handle<ContentSizeFitter> contentSizeFitter;
    Handle<Button> closeButton;
    Handle<Text> message;
    int maxLengthToSplit = 36;
    // Canvas units at the foot of the screen that the toast keeps clear of, for the advert banner.
    float footRoom = 0;
    // Blocks the interface under a loading toast.
    Handle<SceneObject> deActive;
    Handle<Image> iconImage;
    Icon iconLoading, iconNotification, iconError, iconUnlock, iconTip;
    std::string soundNotification, soundError, soundUnlock;

    static void ShowNotice(const std::string& mes) { Show(mes, nullptr, ToastType::Notification, 3); }
    static void ShowError(const std::string& mes) { Show(mes, nullptr, ToastType::Error, 5); }
    static void ShowUnlock(const std::string& mes, Icon sprite = {}) { Show(mes, sprite, ToastType::Unlock, 5); }
    static void ShowLoading(const std::string& mes, float timeAutoHide = 3, Icon icon = {}) {
        Show(mes, icon, ToastType::Loading, timeAutoHide);
    }
    static void Show(const std::string& mes, Icon icon, ToastType type, float timeAutoHide);
    static void Hide(bool active = true);

    static Icon IconNotification() { return instance ? instance->iconNotification : nullptr; }
    static Icon IconError() { return instance ? instance->iconError : nullptr; }
    static Icon IconUnlock() { return instance ? instance->iconUnlock : nullptr; }
    static Icon IconTip() { return instance ? instance->iconTip : nullptr; }

    // The type's own sound plays only when no icon is given.
    void Show(std::string mes, ToastType type, float timeAutoHide = 3, Icon icon = {}, std::string soundEffect = "");
    void Show(const std::string& mes) { Show(mes, ToastType::Notification); }
    // Hides any toast but a loading one.
    void Close();
    // Shows the next of a few sample texts.
    void Test();

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override { SetUp(); }

private:
    void SetUp();
    std::string WithLineBreaks(const std::string& mes) const;
    void ShowTypeIcon(std::string& soundEffect);
    // The authored place, or the nearest one below it where the panel with this text covers no control that the
    // player could press.
    Vec2 ClearPlace();
    Rect PanelAt(Vec2 anchoredPosition, float height) const;
    void MoveClear();
    void SlideIn(const std::string& text);
    void SwapText(const std::string& text);
    void SetFitting(bool fitting);
    Routine AutoHide();

    Vec2 starAnchorredPosition, endAnchorredPosition;
    // Where the panel is shown now.
    Vec2 shownPosition;
    RoutineHandle countdown;
    std::string latestText;
    int indexTest = 0;
    bool placed = false;
    bool leaving = false;
};

}  // namespace kb
