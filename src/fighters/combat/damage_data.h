#pragma once

#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class Attack;
class CharacterControl;
class TriggerDetector;

// The last hit that a fighter or a prop took.
struct DamageData {
    Handle<CharacterControl> Attacker;
    std::shared_ptr<kb::Attack> Attack;
    Handle<TriggerDetector> DamagedTrigger;  // Thrown weapons only.
    Handle<SceneObject> AttackingPart;

    void SetData(Handle<CharacterControl> attacker, std::shared_ptr<kb::Attack> attack,
                 Handle<TriggerDetector> damagedTrigger, Handle<SceneObject> attackingPart) {
        *this = {attacker, std::move(attack), damagedTrigger, attackingPart};
    }
};

}  // namespace kb
