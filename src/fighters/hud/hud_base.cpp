/*
 * Stores a bar's value or percentage and passes it to the slider only on a change, with a streak
 * variant that also switches its particles.
 */
#include "fighters/hud/hud_base.h"

#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/render/particle_system.h"

namespace kb {

void HUDBase::SetValue(float value) {
    if (value == _value) return;
    _value = value;
    // A value of 2 with a maximum of 5 fills 0.4, and a zero maximum shows empty.
    if (slider) slider->SetValue(_maxValue != 0 ? value / _maxValue : 0);
}

void HUDBase::SetPercent(float value) {
    if (value == _percent) return;
    _percent = value;
    if (slider) slider->SetValue(value);
}

void HUDBase::SetColor(Color color) { sliderImage->color = color; }

void HUDStreak::Set(int value) {
    SetValue(static_cast<float>(value));
    // IsCrazy reads the value stored just above.
    if (IsCrazy()) {
        crayzParticle->Play();
    } else {
        crayzParticle->Stop();
    }
}

}  // namespace kb
