#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;
class Motion;
class StateData;
class Weapon;

// What one fighter's behaviours and sensors share.
class AnimationProgress : public Component {
public:
    std::unordered_map<const StateData*, int> CurrentRunningAbilities;
    const Motion* LatestMoveForward = nullptr;
    bool AttackTriggered = false;
    std::vector<Handle<SceneObject>> collidingUnits;      // Other fighters in reach.
    std::vector<Handle<Collider>> collidingDamagedParts;  // Their hit boxes and weapons inside this body.
    std::vector<Handle<Collider>> collidingFreeWeapons;
    Handle<Weapon> HoldingWeapon;
    Handle<Weapon> TouchingWeapon;
    Handle<CharacterControl> control;

    // Kinds derived from the given one do not count.
    bool IsRunning(const std::type_info& type) const;
    template <class Behaviour>
    bool IsRunning() const {
        return IsRunning(typeid(Behaviour));
    }
    bool IsMoving() const;
    // Looks at the first contact only, and drops it if it is not a free weapon.
    Weapon* GetTouchingWeapon();

    void WhenCreated() override;
    void EveryFrame() override;
};

}  // namespace kb
