/*
 * Turns linear progress into eased progress. Eased settles both ends itself, so the formulas only
 * see values strictly between 0 and 1, and the in-and-out forms call back into it for their In
 * form.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace kb {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Overshoots by a tenth.
    // Dips below 0 before it rises: at 0.5 it gives about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall, then three parabolic hops that each last half as long as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    // The hops peak at x = 1.5, 2.25 and 2.625, with heights of 0.75, 0.9375 and about 0.984.
    const float fromPeak = x - (3 - 3 * halfWidth);
    return 1 + fromPeak * fromPeak - halfWidth * halfWidth;
}

// The second half is the first turned about the middle: InQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InThenOut(Ease in, float t) { return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact; the OutElastic formula alone would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:    return std::sin(t * kPi / 2);
        case Ease::InOutSine:  return InThenOut(Ease::InSine, t);
        case Ease::InQuad:     return t * t;
        case Ease::OutQuad:    return 1 - rest * rest;
        case Ease::InOutQuad:  return InThenOut(Ease::InQuad, t);
        case Ease::InCubic:    return t * t * t;
        case Ease::OutCubic:   return 1 - rest * rest * rest;
        case Ease::InOutCubic: return InThenOut(Ease::InCubic, t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return 1 - Back(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::OutBounce:  return Bounce(t);
    }
    // clang-format on
    return t;
}

}  // namespace kb
