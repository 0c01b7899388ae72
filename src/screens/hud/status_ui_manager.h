#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class CanvasGroup;
class ContentSizeFitter;
struct FakeUserData;
class Image;
class Text;

// One line of the event feed. It fades out by itself after `timeAutoHide` game seconds.
class StatusUIItem : public Component {
public:
    Handle<CanvasGroup> canvasGroup;
    Handle<ContentSizeFitter> contentSizeFitter;
    Handle<Image> avatar;
    Handle<Text> playerName;
    Handle<Image> avatarOther;
    Handle<Text> playerNameOther;

    void FillData(std::shared_ptr<FakeUserData> userData, float timeAutoHide);
    // A kill: the killer, then the victim.
    void FillData(std::shared_ptr<FakeUserData> userData, std::shared_ptr<FakeUserData> otherData, float timeAutoHide);
    // Always takes an eighth of a second.
    void Hide(float timeAnimation);

private:
    struct Timing {
        float fadeIn, stay, fadeOut;
    };
    void Reveal(Timing timing);
    static Routine RefitAndFade(Handle<StatusUIItem> row, Timing timing);

    RoutineHandle reveal;
};

// The event feed of a match. Its operations do nothing without an instance.
class StatusUIManager : public Component {
public:
    static inline Handle<StatusUIManager> instance;

    Handle<StatusUIItem> joinStatus, leaveStatus, reviceStatus, killStatus;

    static void Join(std::shared_ptr<FakeUserData> userData, float timeAutoHide);
    static void Leave(std::shared_ptr<FakeUserData> userData, float timeAutoHide);
    static void Revice(std::shared_ptr<FakeUserData> userData, float timeAutoHide);
    // `userData` is the killer, and may be missing.
    static void Kill(std::shared_ptr<FakeUserData> userData, std::shared_ptr<FakeUserData> otherData,
                     float timeAutoHide);

    void WhenCreated() override { instance = this; }
    void BeforeFirstFrame() override;
};

}  // namespace kb
