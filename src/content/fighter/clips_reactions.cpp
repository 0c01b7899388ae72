/*
 * Builds what a fighter shows when it is struck, knocked down, falling and getting up. The poses
 * at the top are the joints between the clips: flying links DownRise to DownFall, landing links
 * DownFall or Falling to DownLie, and lying links DownLie to either way of standing up. Changing
 * one of them moves the end of one clip and the start of the next together, so the chain stays
 * unbroken. Hit and Knockback keep the fighter out of that chain and run from guard back to guard.
 */
#include "content/fighter/clips.h"
#include "content/fighter/stance.h"

// A fighter faces whoever struck it, and falls on its back. Each clip of a fall starts where the one before is left.

namespace kb {
namespace {

using enum Ease;
// These constants are built from top to bottom, so their order matters: limp needs guard, and
// flying, landing and lying need limp.
const Stance guard;
// The empty vectors take guard's bends out of the trunk and head, so poses built on this one state
// theirs from straight. They also inherit its face and worry unless they set their own.
const Stance limp = guard.Trunk({}, {}).Head({}).Face(0.15f, -2.2f).Worry(32);
// The x of Tumble tips the whole body backwards: at 0 it stands, at -90 it lies flat. The legs are
// given from the hips because they have to tip with it.
const Stance flying = limp.Hips({0, 0.6f, 0})
                          .Tumble({-80, 0, 0})
                          .Trunk({}, {-8, 0, 0})
                          .Head({-12, 0, 0})
                          .Fists({0.3f, 0.1f, 0.33f})
                          .Legs({0.2f, -0.45f, 0.25f}, {0.18f, -0.55f, 0.05f});
const Stance landing = limp.Hips({0, 0.24f, 0.1f})
                           .Tumble({-92, 0, 0})
                           .Trunk({}, {10, 0, 0})
                           .Head({22, 0, 0})
                           .Fists({0.34f, 0.05f, 0.3f})
                           .Legs({0.2f, -0.35f, 0.42f}, {0.2f, -0.42f, 0.34f}, -10);
const Stance lying = limp.Hips({0, 0.18f, 0.1f})
                         .Tumble({-90, 0, 0})
                         .Trunk({}, {7, 0, 0})
                         .Head({12, 20, 0})
                         .LeftFist({0.46f, 0.1f, -0.07f})
                         .RightFist({0.42f, -0.16f, -0.07f})
                         .Legs({0.28f, -0.59f, -0.06f}, {0.22f, -0.57f, -0.06f}, 10)
                         .Face(0.15f, -1.6f);
const Stance crouch =
    guard.Hips({0, 0.38f, 0}).Trunk({22, 10, 0}, {16, 0, 0}).Head({-24, -8, 0}).Fists({0.22f, -0.15f, 0.28f});

}  // namespace

ClipRef FighterClips::Hit() {
    const Stance snap = guard.Hips({0, 0.55f, -0.1f})
                            .Trunk({-10, 12, 0}, {-18, -12, 6})
                            .Head({-26, 18, 10})
                            .LeftFist({0.25f, 0.02f, 0.28f})
                            .RightFist({0.28f, -0.08f, 0.2f})
                            .Face(1.2f, -2)
                            .Worry(32);
    const Stance sag = guard.Hips({0, 0.5f, -0.05f}).Trunk({4, 16, 0}, {10, 0, 0}).Head({4, -10, -4}).Face(0.4f, -1.5f);
    // OutCubic puts most of the jolt at the front: halfway to the key, at 0.025 s, the body has
    // already gone 1 - 0.5 * 0.5 * 0.5 = 87.5% of the way. A slow fade into this clip would
    // swallow that.
    static const ClipRef clip =
        BakeClip("Hit", {{0, guard}, {0.05f, snap, OutCubic}, {0.1f, snap}, {0.21f, sag}, {0.3f, guard}}).Share();
    return clip;
}

ClipRef FighterClips::Knockback() {
    // The blow lifts the fighter off its feet: with the hips at 0.7, the feet are at 0.7 - 0.48 =
    // 0.22 and 0.7 - 0.54 = 0.16. The reel after it comes down on the right foot, which it leaves
    // as in guard.
    const Stance folded = limp.Hips({0, 0.7f, -0.14f})
                              .Trunk({18, 0, 0}, {26, 0, 0})
                              .Head({6, 0, 0})
                              .Fists({0.1f, 0.02f, 0.47f})
                              .Legs({0.18f, -0.48f, 0.3f}, {0.18f, -0.54f, 0.2f}, -20)
                              .Face(1.25f, -2.2f);
    const Stance reel = limp.Hips({0, 0.58f, -0.1f})
                            .Trunk({-16, 10, 0}, {-14, 8, 0})
                            .Head({-10, 0, 0})
                            .LeftFist({0.38f, 0.25f, 0.1f})
                            .RightFist({0.42f, 0.05f, -0.1f})
                            .LeftFoot({0.17f, 0.2f, 0.25f}, {-40, 0, 0})
                            .Face(1.2f, -2);
    static const ClipRef clip = BakeClip("Knockback", {{0, guard},
                                                       {0.06f, folded, OutCubic},
                                                       {0.12f, folded},
                                                       {0.24f, reel},
                                                       {0.35f, crouch.Hips({0, 0.47f, -0.05f}).Face(0.5f, -1.2f)},
                                                       {0.45f, guard}})
                                    .Share();
    return clip;
}

ClipRef FighterClips::DownRise() {
    const Stance arched = limp.Hips({0, 0.66f, 0})
                              .Tumble({-28, 0, 0})
                              .Trunk({}, {-22, 0, 0})
                              .Head({-28, 0, 0})
                              .Fists({0.25f, -0.2f, 0.32f})
                              .Legs({0.16f, -0.56f, -0.14f}, {0.16f, -0.48f, -0.24f}, 50)
                              .Face(1.25f, -2.2f);
    // Tips back 28 degrees in the first 0.07 s and only 52 more in the remaining 0.43 s, so the
    // hit reads as sudden and the flight as slow.
    static const ClipRef clip =
        BakeClip("DownRise", {{0, guard}, {0.07f, arched, OutCubic}, {0.5f, flying, OutSine}}).Share();
    return clip;
}

ClipRef FighterClips::DownFall() {
    const Stance flail = flying.Hips({0, 0.46f, 0.05f})
                             .Tumble({-92, 0, 0})
                             .Head({8, 0, 0})
                             .LeftFist({0.25f, 0.3f, 0.28f})
                             .RightFist({0.3f, -0.15f, 0.34f})
                             .Legs({0.2f, -0.52f, 0.1f}, {0.2f, -0.36f, 0.34f})
                             .Face(1.25f, -2.2f);
    // The landing pose is reached halfway and held to the end, so the state can be left at any
    // time after 0.4 s and still meet the first key of DownLie.
    static const ClipRef clip =
        BakeClip("DownFall", {{0, flying}, {0.18f, flail}, {0.4f, landing}, {0.8f, landing}}).Share();
    return clip;
}

ClipRef FighterClips::DownLie() {
    const Stance bounce = lying.Hips({0, 0.27f, 0.1f})
                              .Head({24, 6, 0})
                              .Fists({0.44f, 0.04f, 0.14f})
                              .Legs({0.24f, -0.54f, 0.16f}, {0.22f, -0.52f, 0.22f}, 0);
    // The hips drop to 0.18, bounce to 0.27 and drop again. The two keys on lying override its
    // head because the yaw has to grow step by step, 0, 6, 8 and at last 20; with lying's own 20
    // at the first impact, the head would jerk aside and back.
    static const ClipRef clip = BakeClip("DownLie", {{0, landing},
                                                     {0.08f, lying.Head({12, 0, 0}), InQuad},
                                                     {0.19f, bounce, OutQuad},
                                                     {0.31f, lying.Head({12, 8, 0}), InQuad},
                                                     {0.5f, lying, OutSine}})
                                    .Share();
    return clip;
}

ClipRef FighterClips::KipUp() {
    // Rolls further back before it springs, from -90 to -122 degrees, with the knees drawn in; the
    // spring then swings up by 74 degrees in 0.13 s. Worry is set to 0 because lying passes on the
    // value of limp.
    const Stance tuck = lying.Hips({0, 0.36f, 0.04f})
                            .Tumble({-122, 0, 0})
                            .Trunk({}, {32, 0, 0})
                            .Head({26, 0, 0})
                            .Fists({0.3f, 0.2f, 0.05f})
                            .Legs({0.14f, -0.3f, 0.36f}, {0.14f, -0.3f, 0.36f})
                            .Face(0.7f, -0.5f)
                            .Worry(0);
    const Stance spring = limp.Hips({0, 0.74f, 0.04f})
                              .Tumble({-48, 0, 0})
                              .Trunk({}, {-12, 0, 0})
                              .Fists({0.3f, 0.2f, 0.2f})
                              .Legs({0.16f, -0.52f, -0.16f}, {0.16f, -0.52f, -0.2f})
                              .Face(1, 1.8f)
                              .Worry(0);
    static const ClipRef clip =
        BakeClip("KipUp",
                 {{0, lying}, {0.13f, tuck}, {0.26f, spring, OutSine}, {0.38f, crouch, InSine}, {0.5f, guard, OutSine}})
            .Share();
    return clip;
}

ClipRef FighterClips::Scramble() {
    // Built on limp and not on lying, which drops the -90 of Tumble: the body is brought upright
    // while the hips stay near the ground at 0.19.
    const Stance sit = limp.Hips({0, 0.19f, 0})
                           .Trunk({-22, 0, 0}, {22, 0, 0})
                           .Head({8, -22, 0})
                           .Fists({0.22f, -0.36f, -0.14f})
                           .Feet({0.2f, 0.02f, 0.4f}, {-40, 15, 0})
                           .Face(0.6f, -0.6f);
    const Stance push = crouch.Hips({0, 0.33f, -0.04f})
                            .Trunk({28, 20, 0}, {18, 0, -10})
                            .Head({-18, 14, 0})
                            .RightFist({0.12f, -0.45f, 0.08f});
    static const ClipRef clip = BakeClip("Scramble", {{0, lying}, {0.17f, sit}, {0.33f, push}, {0.5f, guard}}).Share();
    return clip;
}

// Both clips last 0.5 s, begin in lying and end in guard, so either choice fits the same state. A
// new one has to do the same.
ClipBlend FighterClips::GetUp() { return ClipBlend("RandomStandUp", {{0, KipUp()}, {1, Scramble()}}); }

ClipRef FighterClips::Falling() {
    const Stance flap = limp.Hips({0, 0.6f, 0})
                            .Head({10, 0, 0})
                            .LeftFist({0.36f, 0.32f, 0.05f})
                            .RightFist({0.46f, 0, 0.12f})
                            .Legs({0.16f, -0.56f, -0.12f}, {0.16f, -0.34f, 0.24f})
                            .Face(1.3f, -2.2f);
    // Each flap is the mirror image of the one before, so one pose makes the arms and legs thrash.
    // Tumble is set after Mirrored and grows with each key, 12, 28, 48, 68, until landing
    // completes the turn at 92, ready for DownLie.
    static const ClipRef clip = BakeClip("Falling", {{0, flap},
                                                     {0.12f, flap.Mirrored().Tumble({-12, 0, 0})},
                                                     {0.24f, flap.Tumble({-28, 0, 0})},
                                                     {0.36f, flap.Mirrored().Tumble({-48, 0, 0})},
                                                     {0.48f, flap.Tumble({-68, 0, 0})},
                                                     {0.7f, landing}})
                                    .Share();
    return clip;
}

}  // namespace kb
