#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/fighter/skeleton.h"
#include "engine/anim/clip.h"

namespace kb {

// A fighter's pose as an animator thinks of it: where the hips, fists and feet are. Elbows and knees follow, so a foot
// that is not moved stays planted. A new one is the guard, left side leading.
//
// Turns are Euler angles: x leans forward, y turns to the right, z tips to the left. The x of a fist or a foot, and the
// y of a foot's turn, count outward on both sides.
struct Stance {
    Vec3 hips{0, 0.56f, 0};
    Vec3 hipsTurn{0, 18, 0}, chestTurn{7, 0, 0}, headTurn{-14, -16, 0};
    // From the shoulder, along the fighter's own axes. An arm is straight at 0.49.
    Vec3 leftFist{-0.01f, -0.06f, 0.33f}, rightFist{0.05f, -0.08f, 0.3f};
    // The point of the sole under the ankle, from the origin.
    Vec3 leftFoot{0.17f, 0, 0.13f}, rightFoot{0.2f, 0, -0.13f};
    Vec3 leftFootTurn, rightFootTurn{0, 30, 0};
    // Which way a held weapon points.
    Vec3 weaponTurn{-55, 35, 0};
    // Turns all of the above about the hips, for spins, flips and lying down.
    Vec3 tumble;
    float eyes = 1, mouth = 1;            // How far open. A negative mouth turns down.
    float worry = 0;                      // Degrees by which the brows lift in the middle.
    float leftGlove = 1, rightGlove = 1;  // A fist swells as it lands.

    Stance Hips(Vec3 at) const { return With(&Stance::hips, at); }
    Stance Trunk(Vec3 ofHips, Vec3 ofChest) const {
        return With(&Stance::hipsTurn, ofHips).With(&Stance::chestTurn, ofChest);
    }
    Stance Head(Vec3 turn) const { return With(&Stance::headTurn, turn); }
    Stance LeftFist(Vec3 at, float size = 1) const {
        return With(&Stance::leftFist, at).With(&Stance::leftGlove, size);
    }
    Stance RightFist(Vec3 at, float size = 1) const {
        return With(&Stance::rightFist, at).With(&Stance::rightGlove, size);
    }
    Stance Fists(Vec3 at) const { return LeftFist(at).RightFist(at); }
    Stance LeftFoot(Vec3 at, Vec3 turn = {}) const {
        return With(&Stance::leftFoot, at).With(&Stance::leftFootTurn, turn);
    }
    Stance RightFoot(Vec3 at, Vec3 turn = {}) const {
        return With(&Stance::rightFoot, at).With(&Stance::rightFootTurn, turn);
    }
    Stance Feet(Vec3 at, Vec3 turn = {}) const { return LeftFoot(at, turn).RightFoot(at, turn); }
    // Feet off the ground, measured from the hips, which must be placed first. A leg is straight at 0.62.
    Stance Legs(Vec3 left, Vec3 right, float toesDown = 25) const;
    Stance Weapon(Vec3 turn) const { return With(&Stance::weaponTurn, turn); }
    Stance Tumble(Vec3 turn) const { return With(&Stance::tumble, turn); }
    Stance Face(float ofEyes, float ofMouth) const { return With(&Stance::eyes, ofEyes).With(&Stance::mouth, ofMouth); }
    Stance Worry(float degrees) const { return With(&Stance::worry, degrees); }
    // Left for right.
    Stance Mirrored() const;

private:
    template <class T>
    Stance With(T Stance::*field, T value) const {
        Stance changed = *this;
        changed.*field = value;
        return changed;
    }
};

// Between keys fists move in arcs, and a foot that changes its place on the floor takes a step.
Stance StanceAt(const Keyframes<Stance>& keys, float seconds);

// These solve the limbs for each sixtieth of a second.
Clip BakeClip(std::string name, float seconds, const std::function<Stance(float seconds)>& stanceAt);
// As long as its last key. The head trails the body a little.
Clip BakeClip(std::string name, const Keyframes<Stance>& keys);

}  // namespace kb
