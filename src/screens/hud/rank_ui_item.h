#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class CanvasGroup;
class ContentSizeFitter;
struct FakeUserData;
class Image;
class RectTransform;
class Text;

// One fighter's row of a ranking. Every widget but the group is optional.
class RankUIItem : public Component {
public:
    Handle<CanvasGroup> canvasGroup;
    Handle<ContentSizeFitter> contentSizeFitter;
    Handle<Image> avatar;
    Handle<Text> displayName;
    Handle<Text> rankNumber;
    Handle<SceneObject> iconKill;
    Handle<Text> number;
    Handle<RectTransform> rectTransform;
    // Shown when the row is the player's.
    Handle<SceneObject> userMark;

    // No profile blanks the row.
    void FillData(std::shared_ptr<FakeUserData> userData);
    void Hide(float timeAnimation);

    void WhenCreated() override;
    void BeforeFirstFrame() override { Hide(0); }

private:
    Routine RefitAndFadeIn();
};

}  // namespace kb
