/*
 * Holds the shared state of the interface: the lists of screens and popups, the measured container
 * rectangle, the scale picked from its aspect ratio, and the orientation. Creation publishes the
 * root through `instance`; its first frame empties the lists, sets the store link and starts a
 * routine that measures at the end of the frame. AfterFrame compares the container with the stored
 * measurement and refreshes it only when they differ. GetPosition turns a named place into
 * coordinates for a sliding panel.
 */
#include "ui/ui_manager.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "foundation/debug_mode.h"
#include "services/firebase_helper.h"
#include "ui/ui_toast.h"
#include "ui/ui_toggle.h"

namespace kb {

UIManager::UIScreenRect UIManager::uiScreenRect;

namespace {

UIManager::Panels screens, popups;
const ResetWithScene reset(screens, popups, UIManager::shareUrl, UIManager::firstPass, UIManager::uiScreenRect,
                           UIManager::uiRect, UIManager::screenRatio, UIManager::currentOrientation);

// Unknown has no name of its own and would read as Landscape, so BeforeFirstFrame rules it out
// before calling this.
const char* OrientationName() {
    return UIManager::currentOrientation == UIManager::Orientation::Portrait ? "Portrait" : "Landscape";
}

void SwitchOff(const std::vector<Handle<SceneObject>>& objects) {
    for (const Handle<SceneObject>& object : objects) {
        if (object) object->SetActive(false);
    }
}

Canvas* ReferenceCanvas(RectTransform& rect) {
    if (rect.parts.canvas) return &rect.parts.canvas->RootCanvas();
    return rect.transform.Root().object.GetInChildren<Canvas>(true);
}

}  // namespace

void UIManager::WhenCreated() {
    instance = this;
    // A window that was opened wide was asked for, and is left as it is.
    if (Screen::width < Screen::height) Screen::orientation = ScreenOrientation::Portrait;
    DebugMode::OnDebugModeChanged.Subscribe(this, [this](bool isOn) {
        if (isOn && takeScreenshot) takeScreenshot->object.SetActive(true);
    });
}

void UIManager::BeforeFirstFrame() {
    // HasLists turns true here, together with the clearing below; a panel listed before the clear
    // would drop out of both lists.
    started = true;
    screens.clear();
    popups.clear();
    Screen::targetFrameRate = 60;
    Screen::neverSleep = true;

    shareUrl = Settings::GetString("shareUrl");
    if (Device::Platform() == PlatformKind::Android) {
        SwitchOff(androidList);
        shareUrl = urlAndroid();
    } else if (Device::Platform() == PlatformKind::IPhone) {
        SwitchOff(iOSList);
        shareUrl = urlIOS();
    }
    for (const Handle<Text>& text : versionBuildTexts) {
        if (text) text->SetText(appVerstionDetail());
    }
    if (takeScreenshot) {
        takeScreenshot->object.SetActive(false);
        takeScreenshot->onClick.Subscribe(this, &UIManager::TakeScreenshotAndShare);
    }

    StartRoutine(MeasureAtEndOfFrame());
    // An orientation set through ChangeOrientation before this point is kept and logged; only
    // Unknown is replaced by one derived from the window.
    if (currentOrientation == Orientation::Unknown) return CheckDeviceOrientation();
    Log::Info(fmt::format("DeviceOrientation_{}", OrientationName()));
}

Routine UIManager::MeasureAtEndOfFrame() {
    co_await EndOfFrame();
    UpdateUIScreenRect();
    firstPass = false;
}

void UIManager::AfterFrame() {
    const Rect now = UIContainer()->LocalRect();
    if (now.Size() == uiScreenRect.size && now.min == uiScreenRect.position) return;
    // Both updates come before the event, so its listeners find the new rectangle and orientation
    // already stored.
    UpdateUIScreenRect();
    CheckDeviceOrientation();
    OnSizeChanged.Raise();
}

RoutineHandle UIManager::DoStartCoroutine(Routine routine) {
    return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void UIManager::DoStopCoroutine(RoutineHandle routine) { routine.Stop(); }

UIManager::Panels& UIManager::listScreen() { return screens; }

UIManager::Panels& UIManager::listPopup() { return popups; }

bool UIManager::HasLists() { return instance && instance->started; }

void UIManager::SetCurScreen(UIAnimation& screen) {
    curScreen = screen;
    FirebaseHelper::LogScreen(screen.Name(), "None");
}

void UIManager::SetCurPopup(UIAnimation& popup) {
    curPopup = popup;
    if (curScreen) FirebaseHelper::LogScreen(curScreen->Name(), popup.Name());
}

void UIManager::ResetAllUIAnimaion(const Action& actionOnDone) {
    for (const Panels* list : {&popups, &screens}) {
        for (const Handle<UIAnimation>& panel : *list) {
            if (panel) panel->Hide();
        }
    }
    // Runs as soon as the hides have been requested, not when the panels are gone, since Hide
    // takes effect at the end of the frame.
    CallIfSet(actionOnDone);
}

Handle<RectTransform> UIManager::UIContainer() {
    if (!instance) return nullptr;
    if (!instance->uiContainer) instance->uiContainer = RectTransform::Of(instance->object);
    return instance->uiContainer;
}

void UIManager::SetUIContainer(Handle<RectTransform> container) { instance->uiContainer = container; }

float UIManager::scaleRatio() {
    // The bounds must stay in ascending order, as the first one not below the ratio wins. A 1080
    // by 1920 container has ratio 1.778 and gets 1.0; one of 1536 by 2048 has 1.333 and gets 1.12;
    // one of 1080 by 2400 has 2.22, passes every bound and falls through to 1.
    constexpr std::pair<double, float> kScaleUpTo[] = {{1.0, 1.22f}, {1.34, 1.12f}, {1.67, 1.02f},
                                                       {1.78, 1.0f}, {2.0, 0.96f},  {2.06, 0.95f}};
    for (const auto& [ratio, scale] : kScaleUpTo) {
        if (screenRatio <= ratio) return scale;
    }
    return 1;
}

void UIManager::UpdateUIScreenRect() {
    if (!instance) return;
    uiRect = UIContainer()->LocalRect();
    uiScreenRect = {uiRect.Size(), uiRect.min};
    // A container without width keeps the previous ratio and scales instead of dividing by zero.
    // The rectangle is already stored, so AfterFrame tries again only once it changes.
    if (uiScreenRect.size.x <= 0) return;
    screenRatio = uiScreenRect.size.y / uiScreenRect.size.x;
    for (const Handle<Transform>& scaled : instance->scaleRatioTransform) {
        if (scaled) scaled->SetLocalScale(Vec3(scaleRatio()));
    }
    DebugMode::Log("ScreenRatio: " + ToText(screenRatio));
}

Vec2 UIManager::GetPosition(RectTransform& rect, Position position) {
    const Canvas* canvas = ReferenceCanvas(rect);
    if (!canvas) {
        Log::Error(fmt::format("[UIAnimaion] GetPosition: {} has no canvas", rect.Name()));
        return {};
    }
    const RectTransform* parent = rect.Parent() ? rect.Parent() : UIContainer().Get();
    const Vec2 rest = startAnchoredPosition2D;
    // Measured from the centre, this puts the panel just past the canvas edge. With a 1080 by 1920
    // canvas and a panel of the same size and pivot 0.5 it is (1080, 1920): at x = 1080 the
    // panel's left side lies at 540, the canvas's right edge.
    const Vec2 outside = canvas->rect.Size() * 0.5f + rect.Size() * rect.Pivot();
    switch (position) {
        case Position::ParentPosition:
            return parent ? parent->AnchoredPosition() : rest;
        case Position::LocalPosition:
            return parent ? Vec2() : rest;
        case Position::TopScreenEdge:
            return {rest.x, outside.y};
        case Position::RightScreenEdge:
            return {outside.x, rest.y};
        case Position::BottomScreenEdge:
            return {rest.x, -outside.y};
        case Position::LeftScreenEdge:
            return {-outside.x, rest.y};
    }
    // Each listed position has returned above, so only a value outside the enum gets here.
    Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return rest;
}

void UIManager::CheckDeviceOrientation() {
    // Equal sides count as landscape: 1000 by 1000 is not narrower than it is high.
    currentOrientation = Screen::width < Screen::height ? Orientation::Portrait : Orientation::Landscape;
}

void UIManager::SupportLandScape(UIToggle& toggle) {
    Screen::orientation = toggle.isOn() ? ScreenOrientation::AutoRotation : ScreenOrientation::Portrait;
    CheckDeviceOrientation();
    UIToast::ShowNotice(fmt::format("Support LandScape: {}", toggle.isOn() ? "AutoRotation" : "Portrait"));
}

std::string UIManager::appVersion() { return Application::Version(); }

std::string UIManager::appVerstionDetail() { return fmt::format("ver {} build {}", appVersion(), BundleVersion()); }

std::string UIManager::urlAndroid() const { return Settings::GetString("androidStoreUrl") + "?id=" + appIdDROI; }

std::string UIManager::urlIOS() const { return Settings::GetString("iosStoreUrl") + "/id" + appIdIOS; }

}  // namespace kb
