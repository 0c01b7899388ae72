#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Slider;
class Text;

// The bar that shows the way to the next character.
class UIReward : public Component {
public:
    Handle<Slider> sliderProcess;
    Handle<Text> processStatus;

    float process() const { return reached; }
    // Runs up to a new value above 0, and jumps to any other.
    void SetProcess(float value);
    void Init();

private:
    void Display(float value);

    float reached = 0;
};

}  // namespace kb
