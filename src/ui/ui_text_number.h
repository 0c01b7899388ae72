#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class Text;

// A number that counts to its new value, ticking as it goes.
class UITextNumber : public Component {
public:
    Handle<Text> uiText;
    std::string soundCount = "sfx_score_loop";
    std::string soundCompleted = "sfx_score_stop";

    void SetText(const std::string& value);
    // Replaces a running count.
    void DOAnimation(int startValue, int endValue, float timeAnimation = 0.5f, float delayTime = 0,
                     const std::string& fomat = "{0}", Action onDone = {});

    void WhenCreated() override;
};

}  // namespace kb
