/*
 * Bakes the looping clips for standing and running and blends them into one motion. An idle is a
 * few keyed stances with waves of bounce laid over them; a run is computed from the phase of its
 * cycle alone, one foot half a cycle behind the other. The clips are held in statics, so each is
 * baked on the first call and shared from then on. Stand joins them in nested blends, with the
 * idles at speed 0.
 */
#include "content/fighter/clips.h"
#include "content/fighter/stance.h"
#include "engine/tween/curve.h"

namespace kb {
namespace {

constexpr float kIdleLength = 2.4f;
// The feet are planted for this speed. The stances in graphs.cpp steer with a kRunSpeed of their
// own, and if the two differ the feet slide.
constexpr float kRunSpeed = 3.5f;
constexpr float kRunCycle = 0.45f;
constexpr float kContact = 0.3f;  // The share of the cycle for which a foot is down.

float Wave(float turns) { return std::sin(2 * kPi * turns); }

// The keys, with a boxer's bounce and a blink laid over them.
ClipRef Idle(std::string name, const Keyframes<Stance>& keys, float bounce, float blinkAt) {
    return BakeClip(std::move(name), kIdleLength,
                    [&](float time) {
                        // Four beats of 0.6 s fill the clip. Each wave below makes a whole number
                        // of turns in that time, even the sway at half rate with its two, so the
                        // loop closes without a jump. The lags of 0.1 to 0.27 beat make chest,
                        // head and fists trail the hips.
                        const float beat = 4 * time / kIdleLength;
                        Stance stance = StanceAt(keys, time);
                        stance.hips += Vec3{0.015f * Wave(beat / 2), bounce * (Wave(beat) - 0.3f), 0};
                        stance.chestTurn.x -= 2 * Wave(beat - 0.1f);
                        stance.headTurn.x -= 2.5f * Wave(beat - 0.2f);
                        stance.leftFist.y += bounce * Wave(beat - 0.2f);
                        stance.rightFist.y += bounce * Wave(beat - 0.27f);
                        // The eyes shrink to a tenth at blinkAt and are whole again 0.07 s to
                        // either side.
                        stance.eyes *= std::clamp(std::abs(time - blinkAt) / 0.07f, 0.1f, 1.0f);
                        return stance;
                    })
        .Looping()
        .Share();
}

// Where a running foot is, and its pitch. It lands at phase 0, and while it is down it keeps still over the ground.
std::pair<Vec3, Vec3> RunningFoot(float phase) {
    // A foot on the ground travels 3.5 * 0.45 * 0.3 = 0.4725 back, from 0.217 to -0.255. It takes
    // 0.135 s, which is 3.5 a second and cancels the run exactly.
    constexpr float stride = kRunSpeed * kRunCycle * kContact, front = stride * 0.46f, back = front - stride;
    // The curves take over at kContact and end at 1 on the values of the landing, so the foot
    // never jumps. kContact has to stay below 0.42, the next key.
    static const Curve along(
        {{kContact, back}, {0.42f, back - 0.14f}, {0.62f, -0.08f}, {0.86f, front + 0.12f}, {1, front}},
        Curve::Shape::Smooth);
    static const Curve height({{kContact, 0}, {0.46f, 0.3f}, {0.64f, 0.22f}, {0.84f, 0.2f}, {1, 0}},
                              Curve::Shape::Smooth);
    static const Curve pitch({{kContact, 0}, {0.46f, 85}, {0.64f, 45}, {0.86f, -30}, {1, 0}}, Curve::Shape::Smooth);
    phase = Repeat(phase, 1);
    const float z = phase < kContact ? front - stride * phase / kContact : along.Evaluate(phase);
    return {{0.125f, height.Evaluate(phase), z}, {pitch.Evaluate(phase), 0, 0}};
}

Stance Running(float phase) {
    const auto [left, leftTurn] = RunningFoot(phase);
    const auto [right, rightTurn] = RunningFoot(phase + 0.5f);
    const float swing = Wave(phase + 0.33f);  // 1 while the left leg and the right arm lead.
    // Twice a cycle, once for each step: lowest near phase 0.14, in the middle of a contact, and
    // highest near 0.39, when both feet are in the air.
    const float bob = -Wave(2 * phase - 0.03f);
    const auto fist = [](float lead) { return FromEuler(-22 - 62 * lead, 0, 0) * Vec3{0.11f, -0.31f, 0}; };
    return Stance()
        .Hips({-0.015f * Wave(phase + 0.1f), 0.545f + 0.04f * bob, 0.02f})
        .Trunk({8, 10 * swing, 0}, {8 - 2 * bob, -28 * swing, 0})
        .Head({-19 + 3 * Wave(2 * phase - 0.15f), 15 * swing, 0})
        .LeftFoot(left, leftTurn)
        .RightFoot(right, rightTurn)
        .LeftFist(fist(-swing))
        .RightFist(fist(swing))
        .Weapon({-35 - 22 * swing, 25, 0})
        .Face(1, 1.3f);
}

ClipRef RunAt(std::string name, float pace) {
    // The stride stays the same and only the time shrinks: at pace 1.5 the cycle lasts 0.3 s, and
    // the feet fit a ground speed of 5.25.
    const float cycle = kRunCycle / pace;
    return BakeClip(std::move(name), cycle, [=](float time) { return Running(time / cycle); }).Looping().Share();
}

}  // namespace

ClipRef FighterClips::IdleBounce() {
    static const ClipRef clip = Idle("IdleBounce", {{0, {}}}, 0.026f, 1.7f);
    return clip;
}

ClipRef FighterClips::IdleLookAround() {
    const Stance easy = Stance().Fists({0.1f, -0.24f, 0.22f}).Weapon({-35, 35, 0});
    const Stance left = easy.Trunk({0, 14, 0}, {3, -14, 0}).Head({-12, -36, 5});
    const Stance right = easy.Trunk({0, 20, 0}, {3, 6, 0}).Head({-12, 12, -5});
    // The last key repeats the first at kIdleLength, which closes the loop. The blink at 1.07 s
    // falls within the turn from left to right.
    static const ClipRef clip =
        Idle("IdleLookAround", {{0, easy}, {0.3f, left}, {0.9f, left}, {1.25f, right}, {1.9f, right}, {2.4f, easy}},
             0.014f, 1.07f);
    return clip;
}

ClipRef FighterClips::IdleGloveTap() {
    const Stance guard;
    const Stance square = guard.Trunk({0, 14, 0}, {5, -12, 0}).Head({-6, -2, 0});
    const Stance apart = square.Fists({0.12f, -0.1f, 0.33f});
    const Stance together = square.Fists({-0.13f, -0.1f, 0.36f}).Face(0.75f, 1.5f);
    static const ClipRef clip = Idle("IdleGloveTap",
                                     {{0, guard},
                                      {0.7f, guard},
                                      {0.95f, apart},
                                      {1.05f, together, Ease::InQuad},
                                      {1.25f, apart, Ease::OutQuad},
                                      {1.35f, together, Ease::InQuad},
                                      {1.55f, apart, Ease::OutQuad},
                                      {1.9f, guard}},
                                     0.02f, 0.4f);
    return clip;
}

ClipRef FighterClips::Run() {
    static const ClipRef clip = RunAt("Run", 1);
    return clip;
}

ClipBlend FighterClips::Stand() {
    static const ClipRef sprint = RunAt("Sprint", 1.5f);
    const ClipBlend idle("RandomMotion", {{0, IdleBounce()}, {1, IdleLookAround()}, {2, IdleGloveTap()}});
    // The positions 1 and 1.5 are the paces given to RunAt, so a change to one needs the same
    // change to the other.
    return ClipBlend("Speed", {{0, idle}, {1, Run()}, {1.5f, sprint}});
}

}  // namespace kb
