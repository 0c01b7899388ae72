#include "content/look/motion.h"

#include "engine/core/frame_time.h"
#include "engine/tween/tween.h"

namespace kb::look {

void IdleMotion::AfterFrame() {
    const float wave = std::sin(Time::RealNow() / period * 2 * kPi);
    if (pulse != 0 && !Tweens::IsTweening(&transform)) transform.SetLocalScale(Vec3(1 + pulse * wave));
    if (spin != 0) transform.SetLocalEuler({0, 0, -Repeat(spin * Time::RealNow(), 360)});
    if (bob != 0) {
        const float previous = std::exchange(lift, bob * wave);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, lift - previous));
    }
}

// A tween of the transform, so that its texts know that they grow for a moment only and keep their glyphs.
void PopIn::WhenEnabled() {
    growing.Kill();
    transform.SetLocalScale(Vec3(from));
    growing = Tweens::Scale(transform, 1, 0.3f).SetDelay(delay).SetEase(Ease::OutBack).SetRealTime();
}

}  // namespace kb::look
