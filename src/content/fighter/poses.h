/*
 * Derives a few named stances from the default one by chained calls, each of which changes one
 * part of the body. The chain runs from guard to tall and from tall to the rest, so an edit to
 * tall also reaches squat, flex and starJump wherever they set nothing of their own.
 */
#pragma once

#include "content/fighter/stance.h"

// The stances that entrances and victories start from.
namespace kb::Poses {

// Must stay first: these variables are initialized in the order they are written, and tall reads
// this one.
inline const Stance guard;
inline const Stance tall = guard.Hips({0, 0.6f, 0})
                               .Trunk({}, {-4, 0, 0})
                               .Head({-8, 0, 0})
                               .Feet({0.19f, 0, 0}, {0, 15, 0})
                               .Fists({0.16f, -0.38f, 0.08f})
                               .Weapon({-65, 70, 0})
                               .Worry(16);
inline const Stance squat =
    tall.Hips({0, 0.41f, -0.04f}).Trunk({16, 0, 0}, {14, 0, 0}).Head({-14, 0, 0}).Fists({0.2f, -0.28f, -0.12f});
inline const Stance flex = tall.Hips({0, 0.54f, 0}).Trunk({}, {-10, 0, 0}).Fists({0.33f, 0.17f, 0.06f}).Face(0.7f, 2);
inline const Stance starJump = tall.Hips({0, 1, 0})
                                   .Trunk({}, {-12, 0, 0})
                                   .Head({-14, 0, 0})
                                   .Fists({0.33f, 0.37f, 0.08f})
                                   .Legs({0.34f, -0.54f, -0.04f}, {0.34f, -0.54f, -0.04f}, 35)
                                   .Face(1.1f, 2.6f);

}  // namespace kb::Poses
