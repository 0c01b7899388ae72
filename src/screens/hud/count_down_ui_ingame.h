#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class CanvasGroup;
class Text;
enum class GameState;

// The big text in the middle of the match.
class CountDownUIIngame : public Component {
public:
    static inline Handle<CountDownUIIngame> instance;

    Handle<Text> txt;
    Handle<Transform> tform;
    Handle<CanvasGroup> canvasGroup;
    // Canvas units at each side of the screen that the text keeps clear of, even at its largest.
    float sideMargin = 24;

    // Pops the text in and fades it out, in game time. Does nothing without an instance.
    static void Set(const std::string& value, float timeAnimation, float timeDelay);

    void WhenCreated() override;

private:
    float PopInScale();
    void OnStateChanged(GameState current, GameState last);
};

}  // namespace kb
