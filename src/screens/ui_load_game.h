#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class Slider;
class Text;
class UIAnimation;

// The loading screen: one progress value that anybody may drive. The labels and the slider are optional.
class UILoadGame : public Component {
public:
    // As `process`, this moves the bar on by one hundredth.
    static constexpr float kStep = -1;

    static inline Handle<UILoadGame> instance;
    // From 0 to 1; a roll-back ends a little below 0.
    static inline float currentProcess = 0;
    static inline float lastProcess = 0;

    Handle<Text> statusLabel;
    Handle<Text> percentLabel;
    Handle<Slider> processSlider;
    Handle<UIAnimation> anim;

    static void Init(bool show, Action actionOnDone = {});
    static void ResetView();
    // Puts the bar at `process` of the way from `start` to `end`.
    static void Process(float start, float end, float process, const std::string& status = "");
    static void SetStatus(const std::string& status);
    // Runs the bar back to 0. `actionOnDone` follows the hide, so it needs `autoHide`.
    static Routine DoRollBack(Action actionOnDone, bool autoHide, std::string status);
    static void Hide() { Init(false); }

    void WhenCreated() override { instance = this; }
};

}  // namespace kb
