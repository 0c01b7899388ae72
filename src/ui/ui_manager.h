#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/files.h"
#include "ui/ui_animation.h"

namespace kb {

class Button;
struct Sprite;
class Texture;
class UIToggle;

// The root of the interface: it knows every screen and popup, hosts their routines, measures the canvas, and takes and
// shares screenshots.
class UIManager : public Component {
public:
    enum class Orientation { Landscape, Portrait, Unknown };
    using Position = UIAnimation::MovePosition;
    struct UIScreenRect {
        Vec2 size, position;
    };
    using Panels = std::vector<Handle<UIAnimation>>;

    static inline Handle<UIManager> instance;

    Handle<RectTransform> uiContainer;
    int bundleVersion = 1901010000;
    std::vector<Handle<Text>> versionBuildTexts;
    std::string appIdDROI = "com.example.knockabout";
    std::string appIdIOS = "0000000000";
    std::string email;
    std::string emailCC;
    Handle<Button> takeScreenshot;
    // Switched off on that platform.
    std::vector<Handle<SceneObject>> androidList, iOSList;
    std::vector<Handle<Transform>> scaleRatioTransform;
    Event<> OnSizeChanged;

    // Where every animated panel rests.
    static constexpr Vec2 startAnchoredPosition2D{0, 0};
    static inline std::string shareUrl;
    static inline bool firstPass = true;
    static UIScreenRect uiScreenRect;
    static inline Rect uiRect;
    static inline float screenRatio = 1.78f;
    static inline Orientation currentOrientation = Orientation::Unknown;

    // Nothing runs without a root.
    static RoutineHandle DoStartCoroutine(Routine routine);
    static void DoStopCoroutine(RoutineHandle routine);

    // Every panel that has played as a screen or a popup, in order of first play.
    static Panels& listScreen();
    static Panels& listPopup();
    // False until the root's first frame; panels cannot play before that.
    static bool HasLists();
    // The last one that played, showing or hiding. The setters log a screen view.
    static Handle<UIAnimation> CurScreen() { return curScreen; }
    static Handle<UIAnimation> CurPopup() { return curPopup; }
    static void SetCurScreen(UIAnimation& screen);
    static void SetCurPopup(UIAnimation& popup);
    static void ResetAllUIAnimaion(const Action& actionOnDone = {});

    static Handle<RectTransform> UIContainer();
    static void SetUIContainer(Handle<RectTransform> container);
    static float scaleRatio();
    static void UpdateUIScreenRect();
    static Vec2 GetPosition(RectTransform& rect, Position position);

    static void CheckDeviceOrientation();
    static void ChangeOrientation(Orientation newOrientation) { currentOrientation = newOrientation; }
    void SupportLandScape(UIToggle& toggle);

    static int BundleVersion() { return instance->bundleVersion; }
    static std::string AppId() { return instance->appIdDROI; }
    static std::string appVersion();
    static std::string appVerstionDetail();
    std::string urlAndroid() const;
    std::string urlIOS() const;
    static void OpenUrl(const std::string& url);
    static std::string escapeURL(std::string_view url);
    static void Feedback(const std::string& data = "");

    static std::shared_ptr<Texture> screenshotTexture();
    static void SetScreenshotTexture(std::shared_ptr<Texture> texture);
    static std::string screenshotFileName();
    static FilePath screenshotPath();
    // `onDone` is told only of a save.
    static void TakeScreenShot(float delayTime = 1.25f, bool save = false, std::function<void(bool)> onDone = {},
                               bool destroyOnDone = false);
    static void SaveScreenShot(std::function<void(bool)> onDone = {}, bool destroyOnDone = false);
    static std::shared_ptr<Sprite> SpriteScreenshotInGame();
    static void GetScreenShot(std::function<void(std::shared_ptr<Sprite>)> sprite);
    // Any thread may ask.
    static void DelScreenShot();
    static void ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription = "");
    static void TakeAndShareScreenshot(const std::string& subject, const std::string& description = "");
    void TakeScreenshotAndShare();
    static void Share(const std::string& title, std::string shareSubject, const std::string& shareMessage,
                      const std::string& filePath = "", const std::string& fileType = "image/png",
                      const std::string& shareUrl = "");

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void AfterFrame() override;

private:
    static Routine MeasureAtEndOfFrame();

    static inline Handle<UIAnimation> curScreen, curPopup;
    bool started = false;
};

}  // namespace kb
