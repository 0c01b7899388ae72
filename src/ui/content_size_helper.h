#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class ContentSizeFitter;
class Text;

// Has a fitter measure again whenever a text changes, by switching it off for a frame.
class ContentSizeHelper : public Component {
public:
    Handle<ContentSizeFitter> contentSizeFitter;
    Handle<Text> contentText;

    void UpdateLayout();

    void BeforeFirstFrame() override;
    void WhenDisabled() override;

private:
    Routine Refit();

    RoutineHandle refit;
};

}  // namespace kb
