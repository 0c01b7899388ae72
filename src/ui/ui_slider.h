#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace kb {

class Slider;
class Text;

// A slider that keeps its value in the preferences, under its object's name.
class UISlider : public Component {
public:
    float scaleValue = 1;
    Handle<Text> valueText;
    std::string valueFormat = "#0.0";
    std::string valueName;
    bool toUpper = true;
    bool autoUpdateStatus = true;
    bool autoSaveLoad = true;
    Handle<Slider> slider;

    float ScaleValue() const { return Value() * scaleValue; }
    void SetScaleValue(float value);
    float Value() const;
    void SetValue(float value);
    float MinValue() const;
    void SetMinValue(float value);
    float MaxValue() const;
    void SetMaxValue(float value);
    bool WholeNumbers() const;
    void SetWholeNumbers(bool value);
    void SetStringValue(const std::string& value);

    void UpdateStatus();
    // The action gets the unscaled value, for as long as `owner` lives.
    void OnChangedAction(const Mortal* owner, std::function<void(float)> action);
    // Takes longer at higher graphics levels, and jumps at the lowest.
    void SetValueAnimation(float nextValue, float timeAnimation);

    void WhenCreated() override;
    void BeforeFirstFrame() override;

private:
    Slider& Control() const;
    void OnValueChanged(float value);
};

}  // namespace kb
