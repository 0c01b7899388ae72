#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;
class InteractableObject;
class Weapon;

// `Player` is any fighter.
enum class AITargetType { None, Player, Weapon, Item };

// What a fighter is heading for, and the power-ups that a rival has yet to spend.
class AIProgress : public Component {
public:
    Handle<Weapon> weaponTarget;
    Handle<InteractableObject> itemTarget;
    kb::AITargetType AITargetType = kb::AITargetType::None;
    Handle<SceneObject> target;
    Handle<CharacterControl> ccTarget;
    Handle<CharacterControl> control;
    bool isBuffDamage = false;
    bool isBuffHealth = false;
    bool isBuffShield = false;
    float timeToChangeTarget = 0;
    float rateToFindItem = 0;
    float elapsedChangeTarget = 0;
    float lastBlockCheck = 0;

    // Each takes none, too.
    void ChangeTarget(Handle<CharacterControl> fighter);
    void TargetToWeapon(Handle<Weapon> weapon);
    void TargetToItem(Handle<InteractableObject> item);

    // On the ground plane. A target that has gone is forgotten, and its distance is 0.
    float AIDistanceToTarget();
    float AIDistanceToWeapon();
    float AIDistanceToItem();
    // Also true for a target that is down or falling out.
    bool TargetIsNullOrDead() const;

    void WhenCreated() override;
    void AfterFrame() override;

private:
    void HeadFor(kb::AITargetType type);
};

}  // namespace kb
