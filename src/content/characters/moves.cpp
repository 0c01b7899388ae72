/*
 * Bakes the fighters' entrance and victory animations from stances. Each function derives a few
 * poses from shared bases such as `guard`, `tall` or `squat`, then gives BakeClip a list of timed
 * keys or, through Loop, a formula of the loop's progress. The clip sits in a function-local
 * static, so it is baked on the first call and later calls return that same clip. Victories are
 * marked Looping, so a changed last pose must still meet the first, or the repeat will jump.
 */
#include "content/characters/moves.h"

#include "content/fighter/poses.h"

namespace kb {
namespace {

using enum Ease;
using namespace Poses;

// Base of AppearLookout and VictoryWave. Where those move the right fist alone, the left keeps
// this place.
const Stance akimbo = tall.Fists({0.1f, -0.28f, 0.08f});

// Counts in turns, not radians: 0.25 gives 1, 0.75 gives -1, and whole numbers give 0. A loop
// stays seamless only if its share is multiplied by whole numbers; a constant added to the turns
// shifts the phase and does no harm.
float Wave(float turns) { return std::sin(2 * kPi * turns); }

// `stanceAt` is given the share of the loop that has passed.
ClipRef Loop(std::string name, float seconds, const std::function<Stance(float)>& stanceAt) {
    // Dividing turns clip time into a share: in a 3 s loop, 0.75 s becomes 0.25. The lambda holds
    // `stanceAt` and `seconds` by reference, so the sampling has to be over before Loop returns.
    return BakeClip(std::move(name), seconds, [&](float time) { return stanceAt(time / seconds); }).Looping().Share();
}

}  // namespace

// Two jabs, a duck and an uppercut. The uppercut has keys at 0.62 and 0.72, which hold the punch
// for a tenth of a second before the hips come down to 0.48 and the guard closes the clip.
ClipRef FighterClips::AppearShadowBox() {
    const Stance jab = guard.Hips({0, 0.54f, 0.05f})
                           .Trunk({0, 26, 0}, {8, 10, 0})
                           .Head({-14, -32, 0})
                           .LeftFist({-0.06f, 0.04f, 0.48f}, 1.15f);
    // The low point that gives the uppercut its rise: the hips go from 0.54 in the jab to 0.42
    // here, then up to 0.72.
    const Stance duck = guard.Hips({0.08f, 0.42f, 0}).Trunk({10, 28, -8}, {14, 8, -8}).Head({-24, -30, 8});
    const Stance uppercut = tall.Hips({0, 0.72f, 0})
                                .Trunk({0, -20, 4}, {-8, -14, 10})
                                .Head({-14, 26, 4})
                                .Legs({0.17f, -0.5f, 0.1f}, {0.17f, -0.6f, -0.08f})
                                .RightFist({0.22f, 0.42f, 0.16f}, 1.2f)
                                .LeftFist({0.04f, -0.14f, 0.26f})
                                .Face(1, 2.2f);
    static const ClipRef clip = BakeClip("AppearShadowBox", {{0, guard},
                                                             {0.1f, jab, OutCubic},
                                                             {0.19f, guard},
                                                             {0.28f, jab, OutCubic},
                                                             {0.46f, duck},
                                                             {0.62f, uppercut, OutCubic},
                                                             {0.72f, uppercut},
                                                             {0.86f, guard.Hips({0, 0.48f, 0}), InQuad},
                                                             {1, guard}})
                                    .Share();
    return clip;
}

// Peers to each side, and stands proud.
ClipRef FighterClips::AppearLookout() {
    // Only one side is written out. Mirrored() supplies the other, so the raised hand changes
    // along with the lean.
    const Stance peer = akimbo.Hips({0.08f, 0.53f, 0})
                            .Trunk({6, 8, -6}, {8, 12, -6})
                            .Head({-18, 12, 8})
                            .RightFist({0.2f, 0.36f, 0.26f})
                            .Face(0.6f, 0.5f);
    const Stance proud = akimbo.Trunk({-4, 0, 0}, {-12, 0, 0}).Head({-8, 0, 0}).Face(1, 2.2f);
    // A pose listed twice in a row is held between its two times: the first peer from 0.16 to
    // 0.28, its mirror from 0.46 to 0.56, the proud stance from 0.72 to 0.85. The gaps between the
    // pairs are the travel.
    static const ClipRef clip = BakeClip("AppearLookout", {{0, guard},
                                                           {0.16f, peer, OutBack},
                                                           {0.28f, peer},
                                                           {0.46f, peer.Mirrored(), OutBack},
                                                           {0.56f, peer.Mirrored()},
                                                           {0.72f, proud, OutBack},
                                                           {0.85f, proud},
                                                           {1, guard}})
                                    .Share();
    return clip;
}

// Run down, it ratchets upright and springs.
ClipRef FighterClips::AppearWindUp() {
    // `share` is how far the body is slumped, from 1 for fully bent to 0 for upright. At 0.65 the
    // hips are at 0.548 and the trunk angles are 14.3 degrees, against 0.52 and 22 at 1.
    const auto bent = [](float share) {
        return tall.Hips({0, 0.6f - 0.08f * share, -0.08f * share})
            .Trunk({22 * share, 0, 0}, {22 * share, 0, 0})
            .Head({8 * share, 0, 0})
            .Fists({0.08f, -0.46f, 0.06f})
            .Face(1 - 0.9f * share, 0.4f);
    };
    // The ratchet is two equal steps of 0.35 in `share`, each taking 0.05 s and followed by a hold
    // of 0.08 s. Keep the steps shorter than the holds, or the motion smooths out into a plain
    // rise. The squat at 0.54 loads the jump.
    static const ClipRef clip = BakeClip("AppearWindUp", {{0, guard},
                                                          {0.12f, bent(1), OutQuad},
                                                          {0.22f, bent(1)},
                                                          {0.27f, bent(0.65f), OutBack},
                                                          {0.35f, bent(0.65f)},
                                                          {0.4f, bent(0.3f), OutBack},
                                                          {0.48f, bent(0.3f)},
                                                          {0.54f, squat},
                                                          {0.7f, starJump, OutQuad},
                                                          {0.87f, guard.Hips({0, 0.45f, 0}), InQuad},
                                                          {1, guard}})
                                    .Share();
    return clip;
}

// A stamp and a bellow.
ClipRef FighterClips::AppearRoar() {
    // The hips shift to -0.1 because the right foot is lifted to 0.34 and the left leg has to
    // carry the weight.
    const Stance raised = flex.Hips({-0.1f, 0.6f, 0})
                              .Trunk({0, 0, 14}, {-8, 0, 4})
                              .RightFoot({0.36f, 0.34f, 0.1f}, {0, 30, 0})
                              .Face(0.7f, 0.6f);
    const Stance roar = squat.Hips({0, 0.45f, 0.02f})
                            .RightFoot({0.3f, 0, 0}, {0, 30, 0})
                            .Head({-38, 0, 0})
                            .Fists({0.38f, 0.02f, 0.16f})
                            .Face(0.5f, 3)
                            .Worry(-10);
    // These differ from `roar` in the head alone, so it swings 18 degrees to each side while the
    // body stays planted.
    const Stance shake = roar.Head({-38, 18, 6}), back = roar.Head({-38, -18, -6});
    // The stamp falls between 0.24 and 0.34, where the right foot drops from 0.34 to 0 and InQuad
    // makes it fastest at the end. That key sinks the hips to 0.4, and they recover to 0.45 as the
    // shaking starts.
    static const ClipRef clip = BakeClip("AppearRoar", {{0, guard},
                                                        {0.24f, raised, OutQuad},
                                                        {0.34f, roar.Hips({0, 0.4f, 0}), InQuad},
                                                        {0.45f, shake},
                                                        {0.56f, back},
                                                        {0.67f, shake},
                                                        {0.78f, back},
                                                        {1, guard}})
                                    .Share();
    return clip;
}

ClipRef FighterClips::VictoryBellyLaugh() {
    static const ClipRef clip = Loop("VictoryBellyLaugh", 2.4f, [](float t) {
        // Nine chuckles ride on one slow rock of the body, so a chuckle lasts about 0.27 s of the
        // 2.4 s.
        const float chuckle = Wave(9 * t), rock = Wave(t);
        // The head follows the belly 0.2 of a chuckle late, about 0.05 s, so that the shake seems
        // to travel upwards.
        return tall.Hips({0, 0.56f + 0.025f * chuckle, 0.04f * rock})
            .Trunk({-6 * rock, 0, 0}, {-6 - 12 * rock + 3 * chuckle, 0, 4 * Wave(2 * t)})
            .Head({-12 - 5 * Wave(9 * t - 0.2f), 0, 0})
            .Fists({-0.02f, -0.26f + 0.03f * chuckle, 0.3f})
            .Face(0.25f, 2.3f + 0.6f * chuckle)
            .Worry(30);
    });
    return clip;
}

// Arms folded, kicking out from a crouch.
ClipRef FighterClips::VictoryJig() {
    const Stance dip =
        tall.Hips({0, 0.42f, 0}).LeftFist({-0.17f, -0.04f, 0.33f}).RightFist({-0.17f, -0.16f, 0.3f}).Face(0.7f, 2);
    // Built on `dip` so that the folded fists carry over; setting them again here could make the
    // arms slide during a kick.
    const Stance kick = dip.Hips({-0.06f, 0.56f, 0})
                            .Trunk({-10, 0, 8}, {2, 0, -6})
                            .Head({-6, 12, 8})
                            .RightFoot({0.36f, 0.3f, 0.4f}, {-65, 25, 0});
    // A kick and its return to the crouch take 0.36 s: right, left, right. The star jump follows,
    // and the closing `dip` matches the first key.
    static const ClipRef clip = BakeClip("VictoryJig", {{0, dip},
                                                        {0.18f, kick, OutQuad},
                                                        {0.36f, dip, InSine},
                                                        {0.54f, kick.Mirrored(), OutQuad},
                                                        {0.72f, dip, InSine},
                                                        {0.9f, kick, OutQuad},
                                                        {1.08f, dip, InSine},
                                                        {1.36f, starJump, OutQuad},
                                                        {1.64f, dip, InQuad}})
                                    .Looping()
                                    .Share();
    return clip;
}

// A spinning kick that lands on one leg, like a crane.
ClipRef FighterClips::VictoryWhirl() {
    // Two full turns. Every key after the spin keeps this angle, since falling back to 0 would
    // unwind the body in view. The count runs 0, 360 at 0.36 s and 720 at 0.72 s, and 720 faces
    // the same way as 0 when the loop restarts.
    const Vec3 round{0, 720, 0};
    const Stance spin =
        starJump.Fists({0.45f, 0.02f, 0}).Legs({0.1f, -0.36f, 0.05f}, {0.68f, -0.15f, 0.05f}).Tumble({0, 360, 0});
    const Stance crane = tall.Hips({-0.1f, 0.59f, 0})
                             .RightFoot({0.1f, 0.32f, 0.2f}, {45, 0, 0})
                             .Fists({0.42f, 0.24f, 0.02f})
                             .Tumble(round);
    static const ClipRef clip = BakeClip("VictoryWhirl", {{0, squat},
                                                          {0.36f, spin, OutSine},
                                                          {0.72f, squat.Tumble(round), InSine},
                                                          {1, crane, OutBack},
                                                          {1.4f, crane.Fists({0.47f, 0.08f, 0.02f})},
                                                          {1.8f, crane},
                                                          {2.1f, squat.Tumble(round)}})
                                    .Looping()
                                    .Share();
    return clip;
}

// Each position is snapped into and held.
ClipRef FighterClips::VictoryRobot() {
    // The lambda runs once, when the static is first initialized, so the poses and the key list
    // are built only then.
    static const ClipRef clip = [] {
        const Stance signal = tall.Hips({0, 0.56f, 0})
                                  .Head({-6, 35, 0})
                                  .RightFist({0.28f, 0.25f, 0.06f})
                                  .LeftFist({0.26f, -0.25f, 0.04f})
                                  .Face(1, 1.8f);
        const Stance tray = tall.Hips({0, 0.48f, 0})
                                .Trunk({0, 10, 0}, {10, 35, 0})
                                .Head({-14, -45, 0})
                                .LeftFist({-0.2f, -0.1f, 0.3f})
                                .RightFist({0.26f, -0.2f, 0.2f});
        Keyframes<Stance> keys{{0, flex}};
        // Each pose takes 0.36 s, 0.12 to arrive and 0.24 held, so the six end at 2.16 s. `start`
        // is a copy because the first push_back changes what keys.back() refers to. The list ends
        // on `flex` to meet the opening key.
        for (const Stance& next : {signal, signal.Mirrored(), signal, tray, tray.Mirrored(), flex}) {
            const float start = keys.back().time;
            keys.push_back({start + 0.12f, next, OutBack});
            keys.push_back({start + 0.36f, next});
        }
        return BakeClip("VictoryRobot", keys).Looping().Share();
    }();
    return clip;
}

ClipRef FighterClips::VictoryFloat() {
    static const ClipRef clip = Loop("VictoryFloat", 3, [](float t) {
        // Added to one foot and taken from the other, so the legs paddle in opposition, two
        // strokes to each bob.
        const float paddle = 0.1f * Wave(2 * t);
        // The hips bob between 0.82 and 1.02. The arms, turn and roll use shifted phases, so they
        // do not all peak together and the drift looks loose.
        return tall.Hips({0, 0.92f + 0.1f * Wave(t), 0})
            .Legs({0.2f, -0.44f, 0.1f + paddle}, {0.2f, -0.44f, 0.1f - paddle}, 40)
            .Fists({0.44f, 0.08f + 0.14f * Wave(t - 0.2f), 0.1f})
            .Tumble({-6, 22 * Wave(t + 0.1f), 14 * Wave(t + 0.3f)})
            .Face(0.8f, 2);
    });
    return clip;
}

// To the crowd on either side.
ClipRef FighterClips::VictoryWave() {
    static const ClipRef clip = Loop("VictoryWave", 3, [](float t) {
        // One slow turn to both sides carries six waves of the hand, one every half second. The
        // fist moves out as it moves down, from (0.27, 0.34) to (0.43, 0.22), which tilts the wave
        // like a swinging forearm.
        const float turn = Wave(t), wave = Wave(6 * t);
        return akimbo.Hips({0.03f * turn, 0.585f + 0.012f * wave, 0})
            .Trunk({-3, 8 * turn, 0}, {-8, 10 * turn, 6})
            .Head({-6, 8 * turn, 4 + 3 * wave})
            .RightFist({0.35f + 0.08f * wave, 0.28f - 0.06f * wave, 0.12f})
            .Face(0.9f, 1.8f);
    });
    return clip;
}

}  // namespace kb
