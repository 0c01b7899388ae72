#pragma once

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;

// The reach sphere. It lists the living fighters close enough to attack.
class InteractDetector : public Component {
public:
    Handle<CharacterControl> control;

    void CheckCollidingUnits(Collider& collider);
    void CheckExitingUnits(Collider& collider);

    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override { CheckCollidingUnits(other); }
    void WhenTriggerLeft(Collider& other) override { CheckExitingUnits(other); }
};

}  // namespace kb
