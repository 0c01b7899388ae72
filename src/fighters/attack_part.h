#pragma once

#include "engine/core/scene_object.h"

namespace kb {

enum class AttackPartType {
    LEFT_HAND,
    RIGHT_HAND,
    LEFT_FOOT,
    RIGHT_FOOT,
    MELEE_WEAPON,
    RIGHT_HAND_SKILL,
    WEAPON_SKILL
};

// Marks an object of the body as a hit box.
class AttackPart : public Component {};
class LeftHand : public AttackPart {};
class RightHand : public AttackPart {};
class LeftLeg : public AttackPart {};
class RightLeg : public AttackPart {};
class SuperPunch : public AttackPart {};
class SuperWeapon : public AttackPart {};

// Marks the socket that holds a weapon.
class WeaponPos : public Component {};
class CharacterBuilder : public Component {};

// What the fighters' sensors tell colliders apart by.
namespace Tags {
inline constexpr const char* kUnit = "Unit";
inline constexpr const char* kSkill = "Skill";
inline constexpr const char* kAttackPart = "AttackPart";
inline constexpr const char* kWeapon = "Weapon";
inline constexpr const char* kDamageDetector = "DamageDetector";
inline constexpr const char* kInteract = "Interact";
inline constexpr const char* kObstacle = "Obstacle";
}  // namespace Tags

}  // namespace kb
