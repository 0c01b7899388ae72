#pragma once

#include "content/fighter/fighter_look.h"
#include "engine/core/scene_object.h"

namespace kb {

// The parts of a fighter's body that other authoring hangs things on.
struct FighterRig {
    // The parent of the skeleton. The animator goes on it, or on the root.
    SceneObject& model;
    SceneObject& head;
    SceneObject &leftHand, &rightHand, &leftFoot, &rightFoot;
    // A weapon's grip is at its origin, and its length lies along +z.
    SceneObject& weaponSocket;
};

// Builds the dressed body under an inactive root whose origin is at the feet. It comes complete with its eleven bones
// (capsules, kinematic bodies and joints, on the layer Bone); the hands' and feet's markers, tags and triggers on the
// layer Hit; each hand's first child for effects; and the socket's WeaponPos.
FighterRig BuildFighterRig(SceneObject& root, const Costume& costume = {});

}  // namespace kb
