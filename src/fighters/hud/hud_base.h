#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class Image;
class ParticleSystem;
class Slider;

// A bar that is redrawn only when its value changes.
class HUDBase : public Component {
public:
    Handle<Slider> slider;
    Handle<Image> sliderImage;

    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }
    float Value() const { return _value; }
    void SetValue(float value);
    float Percent() const { return _percent; }
    void SetPercent(float value);

    void SetColor(Color color);
    void ResetValue() { SetValue(_maxValue); }
    void SetActive(bool active) { object.SetActive(active); }

private:
    float _maxValue = 5;
    float _value = 5;
    float _percent = 1;
};

// A bar that sparkles while it is full.
class HUDStreak : public HUDBase {
public:
    Handle<ParticleSystem> crayzParticle;

    void Set(int value);
    bool IsCrazy() const { return MaxValue() <= Value(); }
};

}  // namespace kb
