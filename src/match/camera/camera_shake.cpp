#include "match/camera/camera_shake.h"

#include "engine/anim/constraints.h"
#include "engine/tween/tween.h"

namespace kb {

void CameraShake::WhenCreated() {
    instance = this;
    swing = object.AddChild("Swing").transform;
}

void CameraShake::BigBlow() {
    if (!instance) return;
    Transform& swing = *instance->swing;
    // A shake moves by its changes, so one that is cut short leaves its offset behind.
    Tweens::Kill(&swing);
    swing.SetLocalPosition({});
    const float degrees = instance->degrees;
    // Real time: a blow that kills slows the game down, which would drag the jolt out into a sway.
    Tweens::Shake(swing, instance->seconds, {degrees, degrees, 0}, instance->swingsPerSecond)
        .SetRealTime()
        .OnComplete([&swing] { swing.SetLocalPosition({}); });  // Rounding leaves a trace.
}

bool CameraShake::IsShaking() const { return Tweens::IsTweening(swing.Get()); }

void CameraShake::AfterFrame() {
    if (lookAt) lookAt->rotationOffset = swing->LocalPosition();
}

}  // namespace kb
