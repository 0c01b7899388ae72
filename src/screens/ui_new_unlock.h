#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class Button;
class Image;
struct Sprite;
class Text;
class UIAnimation;

// A banner that announces a newly available item.
class UINewUnlock : public Component {
public:
    Handle<UIAnimation> anim;
    Handle<Image> icon;
    std::shared_ptr<Sprite> defaultIcon;
    Handle<Text> title;
    Handle<Text> description;
    Handle<Button> button;
    Handle<SceneObject> watchAd, letsPlay;
    // From a Show until a hide has ended.
    bool inUse = false;

    // Replaces whatever the banner holds.
    void Show(std::shared_ptr<Sprite> sprite, const std::string& titleText, const std::string& descriptionText,
              bool showWatchAd, bool showLetsPlay, Action actionOnClick = {}, std::string soundFx = "",
              float timeDelay = 0);
    void Hide();
};

}  // namespace kb
