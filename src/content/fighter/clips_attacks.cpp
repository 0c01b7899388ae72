/*
 * Builds the clips for the punches, the kick, the weapon swings, the two super moves, the throw
 * and the pickup. Each function derives a few key poses from the resting guard by chained setters
 * that return altered copies, then hands BakeClip a list of time in seconds, pose and ease. A
 * setter replaces one part and inherits the rest, so a change to an early pose reaches the poses
 * derived from it. The baked clip sits in a function-local static: the first call bakes it, later
 * calls hand back the same one. The clips leave guard and return to it, so they can follow one
 * another.
 */
#include "content/fighter/clips.h"
#include "content/fighter/stance.h"

// Each blow gathers itself, strikes as its window opens, hangs there until the window closes, and recovers.

namespace kb {
namespace {

using enum Ease;
// Built while the program starts, whereas the clips wait for their first call. A static
// initialiser in another source file must not ask for a clip, because the order between files
// isn't fixed and this pose might not exist yet.
const Stance guard;

}  // namespace

ClipRef FighterClips::Jab() {
    const Stance coil =
        guard.Hips({0, 0.53f, -0.05f}).Trunk({0, 8, 0}, {2, -14, 0}).Head({-8, 4, 0}).LeftFist({0.1f, -0.05f, 0.17f});
    // The head turns against the trunk, so the fighter keeps looking ahead. Here the two trunk
    // yaws add up to 36 + 24 = 60 degrees and the head takes back 48, leaving 12; the pitches, 6 +
    // 8 against -14, cancel outright. If the trunk changes, the head has to follow.
    const Stance strike = guard.Hips({0, 0.51f, 0.17f})
                              .Trunk({6, 36, 0}, {8, 24, -6})
                              .Head({-14, -48, 4})
                              .LeftFist({-0.08f, 0.08f, 0.5f}, 1.4f)
                              .RightFist({0.28f, -0.05f, 0.14f})
                              .LeftFoot({0.15f, 0, 0.36f})
                              .Face(0.7f, 1.8f);
    // Not a copy of the strike but a slight drift from it, 0.02 further forward at the hips and
    // 0.04 lower at the fist, so the held blow doesn't freeze.
    const Stance through = strike.Hips({0, 0.5f, 0.19f}).LeftFist({-0.1f, 0.04f, 0.48f}, 1.15f);
    // An ease shapes the way into the key it stands on. OutQuad slows into the coil and InQuad
    // gathers speed, so the fist is fastest as it arrives at 0.135 s, 0.06 s after the coil. It
    // stays out until 0.24 s, a stretch to be kept in step with the attack's window. The last time
    // is the clip's length and must equal the state's.
    static const ClipRef clip =
        BakeClip(
            "Jab",
            {{0, guard}, {0.075f, coil, OutQuad}, {0.135f, strike, InQuad}, {0.24f, through, OutQuad}, {0.45f, guard}})
            .Share();
    return clip;
}

ClipRef FighterClips::Cross() {
    // Wound the opposite way from the jab. The trunk yaws sum to 58 degrees here and to -58 in the
    // strike, a turn of 116 in 0.065 s. The x of a fist counts outward on its own side, so the
    // left one at -0.05 is just past the midline.
    const Stance coil = guard.Hips({0.03f, 0.52f, -0.05f})
                            .Trunk({0, 32, 0}, {0, 26, 0})
                            .Head({-8, -46, 0})
                            .RightFist({0.2f, 0.02f, 0.05f})
                            .LeftFist({-0.05f, 0, 0.4f});
    const Stance strike = guard.Hips({-0.02f, 0.51f, 0.19f})
                              .Trunk({8, -26, 0}, {10, -32, 6})
                              .Head({-18, 46, -4})
                              .RightFist({-0.08f, 0.08f, 0.5f}, 1.45f)
                              .LeftFist({0.28f, -0.08f, 0.12f})
                              .LeftFoot({0.19f, 0, 0.32f})
                              .RightFoot({0.18f, 0.07f, -0.1f}, {40, 0, 0})
                              .Face(0.7f, 2);
    const Stance through = strike.Trunk({10, -30, 0}, {12, -38, 6}).RightFist({-0.15f, 0.03f, 0.47f}, 1.15f);
    static const ClipRef clip =
        BakeClip(
            "Cross",
            {{0, guard}, {0.075f, coil, OutQuad}, {0.14f, strike, InQuad}, {0.24f, through, OutQuad}, {0.45f, guard}})
            .Share();
    return clip;
}

ClipRef FighterClips::Kick() {
    // The left foot is placed here and not touched by chamber, strike or through, so it stays
    // planted at z 0.28 while the hips travel over it from 0.02 to 0.36. Moving it in a later pose
    // would make the standing foot slide.
    const Stance load = guard.Hips({0, 0.49f, 0.02f})
                            .Trunk({10, 30, 0}, {12, 10, 0})
                            .Head({-22, -34, 0})
                            .LeftFoot({0.1f, 0, 0.28f})
                            .RightFist({0.2f, -0.2f, -0.1f});
    // Folds the leg before it goes out; without this key the foot would rise straight from the
    // floor to the strike. Fists sets both hands, and so replaces the right fist inherited from
    // load.
    const Stance chamber = load.Hips({-0.02f, 0.6f, 0.2f})
                               .Trunk({-10, -10, 0}, {8, 8, 0})
                               .Head({0, 0, 0})
                               .RightFoot({0.14f, 0.42f, 0.36f}, {20, 0, 0})
                               .Fists({0.22f, -0.08f, 0.2f});
    const Stance strike = chamber.Hips({-0.03f, 0.63f, 0.36f})
                              .Trunk({-38, -38, 8}, {6, 22, 0})
                              .Head({22, 14, 0})
                              .RightFoot({0.03f, 0.72f, 0.95f}, {-75, 0, 0})
                              .RightFist({0.3f, -0.25f, -0.2f})
                              .LeftFist({0.25f, 0.08f, 0.26f})
                              .Weapon({-30, 110, 0})
                              .Face(0.7f, 2.4f);
    const Stance through = strike.Trunk({-42, -44, 8}, {6, 24, 0}).RightFoot({0, 0.78f, 0.93f}, {-85, 0, 0});
    // Linear carries the leg through the chamber without a stop, and the strike then slows into
    // its full reach at 0.205 s. The way back passes the chamber again at 0.43 s, so the foot is
    // drawn in before it is set down.
    static const ClipRef clip = BakeClip("Kick", {{0, guard},
                                                  {0.09f, load, OutQuad},
                                                  {0.155f, chamber, Linear},
                                                  {0.205f, strike, OutQuad},
                                                  {0.32f, through, OutQuad},
                                                  {0.43f, chamber.Face(1, 1.2f)},
                                                  {0.6f, guard, OutSine}})
                                    .Share();
    return clip;
}

// A forehand across the body.
ClipRef FighterClips::SwingA() {
    // The weapon turns much further than the arm. Its yaw runs 150, 18, -30, -95 through the four
    // poses, 245 degrees in all, while the fist only crosses from x 0.36 to -0.34.
    const Stance back = guard.Hips({0.04f, 0.52f, -0.06f})
                            .Trunk({0, 38, 0}, {-4, 32, 0})
                            .Head({-8, -56, 0})
                            .RightFist({0.36f, 0.12f, -0.12f})
                            .LeftFist({-0.1f, -0.02f, 0.4f})
                            .Weapon({-30, 150, 0});
    const Stance meet = guard.Hips({0, 0.5f, 0.18f})
                            .Trunk({8, -8, 0}, {8, -16, 0})
                            .Head({-18, 18, 0})
                            .LeftFoot({0.2f, 0, 0.34f})
                            .RightFist({0.06f, 0, 0.49f})
                            .LeftFist({0.25f, -0.15f, 0.05f})
                            .Weapon({-4, 18, 0})
                            .Face(0.7f, 2.2f);
    const Stance past = meet.Trunk({10, -24, 0}, {10, -30, 0})
                            .Head({-18, 40, 0})
                            .RightFist({-0.14f, -0.04f, 0.47f})
                            .Weapon({2, -30, 0});
    const Stance through =
        past.Trunk({10, -32, 0}, {12, -42, 0}).RightFist({-0.34f, -0.1f, 0.3f}).Weapon({8, -95, 0}).Face(1, 1.3f);
    // The cut lies between meet and past, 0.2 to 0.265 s. Linear keeps the weapon moving there, 48
    // degrees in 0.065 s, where an ease-out would let it hang in mid-swing; it slows only on the
    // way to through.
    static const ClipRef clip = BakeClip("SwingA", {{0, guard},
                                                    {0.12f, back, OutQuad},
                                                    {0.2f, meet, InQuad},
                                                    {0.265f, past, Linear},
                                                    {0.38f, through, OutQuad},
                                                    {0.6f, guard}})
                                    .Share();
    return clip;
}

// A chop from overhead.
ClipRef FighterClips::SwingB() {
    // Here the weapon's pitch does the work instead of its yaw: -145 overhead, -24 as it meets, 18
    // at the bottom. The hips sink along with it, 0.6, 0.52, 0.44, to put the body's weight into
    // the chop.
    const Stance raised = guard.Hips({0, 0.6f, -0.04f})
                              .Trunk({-8, 22, 0}, {-16, 10, 8})
                              .Head({2, -26, 6})
                              .RightFist({0.22f, 0.4f, -0.08f})
                              .LeftFist({0.05f, 0.02f, 0.38f})
                              .Weapon({-145, 0, 0});
    const Stance meet = guard.Hips({0, 0.52f, 0.18f})
                            .Trunk({8, -14, 0}, {10, -20, 0})
                            .Head({-20, 28, 0})
                            .LeftFoot({0.19f, 0, 0.36f})
                            .RightFist({-0.04f, 0.14f, 0.47f})
                            .LeftFist({0.25f, -0.15f, -0.05f})
                            .Weapon({-24, -8, 0})
                            .Face(0.7f, 2.4f);
    const Stance down = meet.Hips({0, 0.44f, 0.2f})
                            .Trunk({18, -18, 0}, {18, -22, 0})
                            .Head({-28, 30, 0})
                            .RightFist({-0.1f, -0.16f, 0.45f})
                            .Weapon({18, -8, 0});
    // The fifth key barely lifts the hips, from 0.44 to 0.46, and changes the face, so the weapon
    // stays down for 0.1 s before the recovery.
    static const ClipRef clip = BakeClip("SwingB", {{0, guard},
                                                    {0.13f, raised, OutQuad},
                                                    {0.205f, meet, InQuad},
                                                    {0.27f, down, OutQuad},
                                                    {0.37f, down.Hips({0, 0.46f, 0.19f}).Face(1, 1.3f)},
                                                    {0.6f, guard}})
                                    .Share();
    return clip;
}

// A leaping uppercut.
ClipRef FighterClips::SuperPunch() {
    const Stance coil = guard.Hips({0.05f, 0.43f, -0.1f})
                            .Trunk({12, 48, 0}, {12, 34, -8})
                            .Head({-24, -62, 0})
                            .RightFist({0.25f, -0.12f, -0.3f}, 1.5f)
                            .LeftFist({-0.1f, 0, 0.42f})
                            .Face(0.6f, 0.5f);
    // Sinks a little deeper than the coil over 0.11 s, so the long wind-up keeps creeping instead
    // of standing still.
    const Stance loaded =
        coil.Hips({0.06f, 0.4f, -0.13f}).Trunk({14, 54, 0}, {14, 40, -10}).RightFist({0.22f, -0.1f, -0.38f}, 1.9f);
    // Bends the path of the fist. Straight from loaded to strike, its midpoint would be (0.08,
    // 0.03, 0.05), close in to the body; this key takes it out and under, through (0.25, -0.2,
    // 0.25), which makes the punch an uppercut.
    const Stance pass = guard.Hips({0, 0.46f, 0.14f})
                            .Trunk({14, 10, 0}, {10, 0, 0})
                            .LeftFoot({0.17f, 0, 0.42f})
                            .RightFist({0.25f, -0.2f, 0.25f}, 2.1f)
                            .Face(0.7f, 2.6f);
    const Stance strike = pass.Hips({0, 0.58f, 0.36f})
                              .Trunk({8, -32, 0}, {4, -34, 10})
                              .Head({-18, 52, 0})
                              .RightFist({-0.06f, 0.16f, 0.48f}, 2.3f)
                              .LeftFist({0.2f, -0.25f, -0.15f})
                              .RightFoot({0.15f, 0.16f, 0}, {60, 0, 0});
    // Legs places the feet from the hips, while LeftFoot and RightFoot place them from the ground.
    // In the air the feet have to go along with the body: with the hips at 0.84 they hang at 0.84
    // - 0.36 = 0.48 and 0.84 - 0.56 = 0.28.
    const Stance soar = strike.Hips({0, 0.84f, 0.42f})
                            .Trunk({-4, -40, 0}, {-8, -36, 20})
                            .Head({-18, 50, 8})
                            .RightFist({0, 0.34f, 0.37f}, 2)
                            .Legs({0.14f, -0.36f, 0.16f}, {0.1f, -0.56f, -0.22f}, 45);
    const Stance land =
        guard.Hips({0, 0.45f, 0.16f}).Trunk({10, 0, 0}, {12, -6, 0}).Head({-16, 4, 0}).LeftFoot({0.17f, 0, 0.34f});
    static const ClipRef clip = BakeClip("SuperPunch", {{0, guard},
                                                        {0.16f, coil, OutQuad},
                                                        {0.27f, loaded},
                                                        {0.315f, pass, InQuad},
                                                        {0.36f, strike, Linear},
                                                        {0.5f, soar, OutQuad},
                                                        {0.65f, land, InQuad},
                                                        {0.8f, guard, OutSine}})
                                    .Share();
    return clip;
}

// Two whirls with the weapon at arm's length.
ClipRef FighterClips::SuperWeapon() {
    // The trunk winds up 50 + 40 = 90 degrees against the spin, which runs towards negative yaw.
    const Stance coil = guard.Hips({0.04f, 0.44f, -0.04f})
                            .Trunk({8, 50, 0}, {8, 40, 0})
                            .Head({-16, -64, 0})
                            .RightFist({0.2f, 0.05f, -0.4f})
                            .LeftFist({-0.3f, -0.05f, 0.28f})
                            .Weapon({-20, 185, 0})
                            .Face(0.6f, 0.5f);
    // One pose serves the whole spin: arms and weapon stay fixed to the body, and Tumble alone
    // carries them round.
    const Stance whirl = guard.Hips({0, 0.74f, 0.1f})
                             .Trunk({0, 0, 6}, {0, 0, 0})
                             .Head({-10, -20, 0})
                             .Fists({0.48f, 0, 0.1f})
                             .Legs({0.1f, -0.5f, -0.1f}, {0.24f, -0.52f, 0})
                             .Weapon({0, 90, 0})
                             .Face(0.7f, 2.6f);
    const Stance finish = guard.Hips({0, 0.44f, 0.05f})
                              .Trunk({12, -20, 0}, {12, -34, 0})
                              .Head({-22, 40, 0})
                              .RightFist({-0.25f, -0.12f, 0.38f})
                              .LeftFist({0.35f, -0.05f, -0.15f})
                              .Weapon({6, -70, 0})
                              .Tumble({0, -720, 0});
    // The speeds meet at the seam. InQuad ends at twice its average, 2 * 90 / 0.09 = 2000 degrees
    // a second, and the Linear stretch runs 520 / 0.24, about 2170. The last key must keep the
    // -720: it looks the same as plain guard, but a Tumble of 0 there would unwind both turns in
    // the last 0.18 s.
    static const ClipRef clip = BakeClip("SuperWeapon", {{0, guard},
                                                         {0.2f, coil, OutQuad},
                                                         {0.3f, coil.Hips({0.05f, 0.41f, -0.05f})},
                                                         {0.39f, whirl.Tumble({0, -90, 0}), InQuad},
                                                         {0.63f, whirl.Tumble({0, -610, 0}), Linear},
                                                         {0.75f, finish, OutSine},
                                                         {0.82f, finish},
                                                         {1, guard.Tumble({0, -720, 0})}})
                                    .Share();
    return clip;
}

ClipRef FighterClips::Throw() {
    // The left foot is lifted to 0.14 here and set down further forward in release, so the throw
    // goes over a step.
    const Stance back = guard.Hips({0.03f, 0.57f, -0.09f})
                            .Trunk({-8, 36, 0}, {-10, 28, 6})
                            .Head({2, -54, 0})
                            .RightFist({0.28f, 0.26f, -0.2f})
                            .LeftFist({0, 0.14f, 0.44f})
                            .LeftFoot({0.15f, 0.14f, 0.2f}, {-20, 0, 0})
                            .Weapon({-130, 15, 0});
    const Stance release = guard.Hips({0, 0.53f, 0.15f})
                               .Trunk({8, -14, 0}, {10, -24, 8})
                               .Head({-20, 32, 0})
                               .LeftFoot({0.17f, 0, 0.34f})
                               .RightFist({0.04f, 0.2f, 0.45f})
                               .LeftFist({0.2f, -0.2f, 0})
                               .Weapon({-35, 0, 0})
                               .Face(0.8f, 2.2f);
    const Stance through = release.Hips({0, 0.5f, 0.2f})
                               .Trunk({18, -24, 0}, {16, -30, 0})
                               .Head({-30, 42, 0})
                               .RightFist({-0.2f, -0.26f, 0.34f})
                               .RightFoot({0.16f, 0.16f, -0.16f}, {60, 0, 0})
                               .Weapon({30, -20, 0});
    // Nothing here lets go of the weapon; the clip shows only the body. Whatever launches it has
    // to agree with the release pose at 0.2 s.
    static const ClipRef clip =
        BakeClip("Throw",
                 {{0, guard}, {0.13f, back, OutQuad}, {0.2f, release, InQuad}, {0.3f, through, OutQuad}, {0.5f, guard}})
            .Share();
    return clip;
}

ClipRef FighterClips::Pickup() {
    const Stance scoop = guard.Hips({0, 0.38f, -0.06f})
                             .Trunk({30, -4, 0}, {26, -22, -10})
                             .Head({-26, 16, 0})
                             .RightFist({0, -0.38f, 0.22f})
                             .LeftFist({0.28f, -0.05f, -0.15f})
                             .Weapon({0, 15, 0});
    // The hand goes down in 0.08 s, stays for 0.03 s and takes 0.14 s to come back, so the weapon
    // is best attached around 0.1 s, while the fist is at its lowest.
    static const ClipRef clip =
        BakeClip("Pickup", {{0, guard}, {0.08f, scoop, OutQuad}, {0.11f, scoop}, {0.25f, guard}}).Share();
    return clip;
}

}  // namespace kb
