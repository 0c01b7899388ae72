/*
 * Builds the clips of the power-up, the entrances, the victory dances and the defeat, from
 * ready-made poses such as squat, starJump, tall and flex. The power-up and the entrances play
 * once, last 1 s, and go from guard to guard, so one entrance can stand in for another. The dances
 * and the defeat loop, and get by without guard: their last key repeats the first, or the loop
 * would jump. Where a move is shown on both sides, the second is the first one's mirror image, so
 * an edit to one pose changes both.
 */
#include "content/fighter/clips.h"
#include "content/fighter/poses.h"

namespace kb {
namespace {

using enum Ease;
using namespace Poses;
}  // namespace

// Gathers in, and bursts out as the blast's window opens.
ClipRef FighterClips::PowerUp() {
    const Stance gather =
        squat.Hips({0, 0.38f, -0.04f}).Head({10, 0, 0}).Fists({-0.12f, -0.1f, 0.3f}).Face(0.12f, 0.5f).Worry(-8);
    const Stance burst =
        starJump.LeftFist({0.42f, 0.26f, 0}, 1.4f).RightFist({0.42f, 0.26f, 0}, 1.4f).Head({-24, 0, 0}).Worry(-8);
    // The yaw of 4 and then -4 degrees makes the gathered body tremble. The hips dip once more to
    // 0.35 just before the burst, which OutCubic throws open at once; it then hangs in the air
    // until 0.6 s and lands in flex.
    static const ClipRef clip = BakeClip("PowerUp", {{0, guard},
                                                     {0.18f, gather, OutQuad},
                                                     {0.23f, gather.Tumble({0, 4, 0})},
                                                     {0.28f, gather.Tumble({0, -4, 0})},
                                                     {0.35f, gather.Hips({0, 0.35f, -0.04f})},
                                                     {0.45f, burst, OutCubic},
                                                     {0.6f, burst.Hips({0, 1.03f, 0})},
                                                     {0.74f, flex.Hips({0, 0.44f, 0}), InQuad},
                                                     {0.84f, flex, OutQuad},
                                                     {1, guard}})
                                    .Share();
    return clip;
}

// A twirl that ends with a fist in the air.
ClipRef FighterClips::Appear() {
    // Legs places the feet from the hips, so they leave the ground with the jump and turn with the
    // body.
    const Stance twirl =
        starJump.Fists({0.46f, 0.05f, 0.1f}).Legs({0.1f, -0.58f, 0}, {0.12f, -0.4f, -0.1f}).Tumble({0, 200, 0});
    const Stance salute = tall.Trunk({0, 0, 4}, {-6, -8, 10})
                              .Head({-10, 8, 6})
                              .RightFist({0.26f, 0.42f, 0.1f}, 1.2f)
                              .LeftFist({0.1f, -0.27f, 0.06f})
                              .Face(1, 2.2f)
                              .Tumble({0, 360, 0});
    // Turns back by 20 degrees first, then 220 forward by 0.3 s and the last 160 by the landing at
    // 0.47 s. From there on each key carries the full 360, salute included; a key without it would
    // spin the fighter back a whole turn.
    static const ClipRef clip = BakeClip("Appear", {{0, guard},
                                                    {0.12f, squat.Tumble({0, -20, 0}), OutQuad},
                                                    {0.3f, twirl, OutSine},
                                                    {0.47f, squat.Tumble({0, 360, 0}), InSine},
                                                    {0.62f, salute, OutBack},
                                                    {0.8f, salute},
                                                    {1, guard.Tumble({0, 360, 0})}})
                                    .Share();
    return clip;
}

ClipRef FighterClips::AppearFlip() {
    // Serves on both sides of the flip. Tumble replaces the angle and doesn't add to it, so the
    // second use at -335 is the same open body shortly before the turn is complete.
    const Stance leap = starJump.Hips({0, 0.95f, 0}).Legs({0.14f, -0.6f, 0}, {0.14f, -0.6f, 0}, 50).Tumble({-40, 0, 0});
    const Stance tuck = squat.Hips({0, 1.3f, 0})
                            .Head({16, 0, 0})
                            .Fists({0.05f, -0.25f, 0.25f})
                            .Legs({0.14f, -0.28f, 0.22f}, {0.14f, -0.28f, 0.22f})
                            .Tumble({-190, 0, 0});
    const Vec3 over{-360, 0, 0};
    // The turn runs evenly through the two Linear keys, 150 degrees in 0.15 s and 145 in 0.14 s,
    // about 1000 a second, while the hips peak at 1.3 in the tuck. Slowing into the tuck would
    // make the fighter hang upside down.
    static const ClipRef clip = BakeClip("AppearFlip", {{0, guard},
                                                        {0.14f, squat, OutQuad},
                                                        {0.23f, leap, InSine},
                                                        {0.38f, tuck, Linear},
                                                        {0.52f, leap.Tumble({-335, 0, 0}), Linear},
                                                        {0.62f, squat.Tumble(over), OutSine},
                                                        {0.78f, flex.Tumble(over), OutBack},
                                                        {1, guard.Tumble(over)}})
                                    .Share();
    return clip;
}

ClipRef FighterClips::AppearBow() {
    const Stance ready = tall.Fists({-0.13f, -0.1f, 0.34f});
    const Stance bow = ready.Hips({0, 0.58f, -0.08f})
                           .Trunk({22, 0, 0}, {18, 0, 0})
                           .Head({6, 0, 0})
                           .Fists({-0.13f, -0.26f, 0.24f})
                           .Face(0.12f, 0.6f);
    // OutBack swings past its target and comes back to it, so the clip still ends exactly in
    // guard.
    static const ClipRef clip =
        BakeClip("AppearBow",
                 {{0, guard}, {0.2f, ready}, {0.42f, bow}, {0.6f, bow}, {0.8f, ready}, {1, guard, OutBack}})
            .Share();
    return clip;
}

ClipRef FighterClips::VictoryJump() {
    const Stance cheer = starJump.Trunk({0, 0, 5}, {-10, 0, 10})
                             .Head({-14, 0, 6})
                             .RightFist({0.24f, 0.44f, 0.08f}, 1.25f)
                             .LeftFist({0.22f, -0.15f, 0.18f})
                             .Legs({0.16f, -0.34f, 0.16f}, {0.16f, -0.58f, -0.08f}, 40);
    const Stance land = squat.Hips({0, 0.45f, 0}).Fists({0.2f, -0.05f, 0.22f}).Face(0.7f, 2);
    // The name is that of the slot, not of the function, and must stay so for a character's own
    // clip to take its place. OutQuad on the way up and InQuad on the way down give each jump the
    // arc of a thrown body. The crouches deepen before the jumps, 0.4 and then 0.38, with the
    // highest jump last.
    static const ClipRef clip =
        BakeClip("Victory", {{0, land},
                             {0.25f, cheer, OutQuad},
                             {0.48f, land, InQuad},
                             {0.56f, land.Hips({0, 0.4f, 0}), OutQuad},
                             {0.81f, cheer.Mirrored(), OutQuad},
                             {1.04f, land, InQuad},
                             {1.14f, land.Hips({0, 0.38f, 0}), OutQuad},
                             {1.44f, starJump.Hips({0, 1.15f, 0}).Legs({0.38f, -0.5f, 0}, {0.38f, -0.5f, 0}), OutQuad},
                             {1.72f, land.Hips({0, 0.42f, 0}), InQuad},
                             {1.8f, land}})
            .Looping()
            .Share();
    return clip;
}

ClipRef FighterClips::VictoryFlex() {
    const Stance open = tall.Fists({0.47f, 0.06f, 0.08f}).Face(1, 1.5f);
    // Leans off centre, with the hips at x -0.08. Mirrored takes them to the other side as well,
    // so the body shifts its weight between the two poses.
    const Stance bolt = flex.Hips({-0.08f, 0.5f, 0})
                            .Trunk({0, 0, 8}, {-6, 0, 12})
                            .Head({-14, 28, 0})
                            .RightFist({0.4f, 0.3f, 0.08f}, 1.2f)
                            .LeftFist({0.02f, 0, 0.26f});
    const Stance crab = squat.Hips({0, 0.48f, 0}).Head({-30, 0, 0}).Fists({-0.1f, -0.26f, 0.26f}).Face(0.6f, 2.4f);
    // Each pose snaps in with an overshoot and is then held for 0.35 to 0.4 s, long enough to be
    // read. The first hold turns the head by 24 degrees to stay alive.
    static const ClipRef clip = BakeClip("VictoryFlex", {{0, open},
                                                         {0.2f, flex, OutBack},
                                                         {0.6f, flex.Head({-10, -24, 0})},
                                                         {0.85f, bolt, OutBack},
                                                         {1.25f, bolt},
                                                         {1.5f, bolt.Mirrored(), OutBack},
                                                         {1.9f, bolt.Mirrored()},
                                                         {2.15f, crab, OutBack},
                                                         {2.5f, crab},
                                                         {2.8f, open}})
                                    .Looping()
                                    .Share();
    return clip;
}

ClipRef FighterClips::VictoryDance() {
    // The pose between the moves: each of the four starts from it and falls back into it, so moves
    // can be swapped or added without new transitions.
    const Stance dip = tall.Hips({0, 0.47f, 0}).Fists({0.04f, -0.08f, 0.3f}).Face(0.7f, 1.8f);
    const Stance point = tall.Hips({0.1f, 0.57f, 0})
                             .Trunk({0, -10, 12}, {-4, -6, -6})
                             .Head({-12, 16, -10})
                             .RightFist({0.33f, 0.36f, 0.1f})
                             .LeftFist({0.14f, -0.28f, 0.04f})
                             .Face(1, 2.2f);
    // The hips go to the left, away from the raised right foot, to keep the body balanced over the
    // standing leg.
    const Stance kick = tall.Hips({-0.08f, 0.6f, 0})
                            .Trunk({-6, 10, 10}, {0, 0, -14})
                            .Head({-8, 0, -8})
                            .RightFoot({0.36f, 0.28f, 0.26f}, {-40, 30, 0})
                            .LeftFist({0.42f, 0.16f, 0.1f})
                            .RightFist({-0.1f, -0.02f, 0.34f})
                            .Face(1, 2.2f);
    // Keeps a beat: a dip every 0.44 s and a move halfway between, at 0.22, 0.66, 1.1 and 1.54 s.
    // Four moves make 4 * 0.44 = 1.76 s. A further move needs two more keys on the same grid, or
    // the rhythm limps.
    static const ClipRef clip = BakeClip("VictoryDance", {{0, dip},
                                                          {0.22f, point, OutQuad},
                                                          {0.44f, dip, InSine},
                                                          {0.66f, point.Mirrored(), OutQuad},
                                                          {0.88f, dip, InSine},
                                                          {1.1f, kick, OutQuad},
                                                          {1.32f, dip, InSine},
                                                          {1.54f, kick.Mirrored(), OutQuad},
                                                          {1.76f, dip, InSine}})
                                    .Looping()
                                    .Share();
    return clip;
}

ClipBlend FighterClips::Victory() {
    // The dances keep their own lengths, 1.8, 2.8 and 1.76 s. A further one takes the next whole
    // number, and whatever draws `RandomVictory` has to know of it.
    return ClipBlend("RandomVictory", {{0, VictoryJump()}, {1, VictoryFlex()}, {2, VictoryDance()}});
}

// Slumped, shaking its head, and sighing.
ClipRef FighterClips::Defeat() {
    const Stance slump = tall.Hips({0, 0.53f, -0.04f})
                             .Trunk({8, 0, 0}, {18, 0, 0})
                             .Head({-2, 0, 0})
                             .Fists({0.06f, -0.48f, 0.05f})
                             .Feet({0.16f, 0, 0}, {0, -14, 0})
                             .Weapon({25, 30, 0})
                             .Face(0.6f, -0.8f)
                             .Worry(38);
    const Stance sigh = slump.Hips({0, 0.58f, -0.02f}).Trunk({2, 0, 0}, {2, 0, 0}).Head({-14, 0, 0}).Face(0.6f, -1.4f);
    // Trunk replaces both of its rotations, so the pitches of slump, 8 and 18, are repeated here
    // just to add the 6 degrees of yaw. If they change in slump, they have to change here too, or
    // the body will nod as it shakes its head.
    const Stance shake = slump.Trunk({8, 0, 0}, {18, 6, 0}).Head({-2, 22, 0});
    // The head swings from side to side every 0.4 s until 1.15 s. The sigh then takes 0.7 s to
    // rise and 0.4 s to fall, and sinks to 0.5, a little below the slump's 0.53, before it settles
    // for the next round.
    static const ClipRef clip = BakeClip("Defeat", {{0, slump},
                                                    {0.35f, shake},
                                                    {0.75f, shake.Mirrored()},
                                                    {1.15f, shake},
                                                    {1.5f, slump},
                                                    {2.2f, sigh},
                                                    {2.6f, slump.Hips({0, 0.5f, -0.04f})},
                                                    {3, slump}})
                                    .Looping()
                                    .Share();
    return clip;
}

}  // namespace kb
