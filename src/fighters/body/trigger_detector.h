#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;

// The trigger around a fighter's body. It lists the hit boxes and weapons that touch it.
class TriggerDetector : public Component {
public:
    Handle<CharacterControl> control;
    Handle<SceneObject> controlGO;

    std::vector<Handle<Collider>>& collidingDamagedParts() const;
    std::vector<Handle<Collider>>& collidingFreeWeapons() const;

    void CheckCollidingBodyParts(Collider& collider);
    void CheckCollidingWeapons(Collider& collider);
    void CheckExitingBodyParts(Collider& collider);
    void CheckExitingWeapons(Collider& collider);
    void CheckCollidingEnviObstacle(Collider&) {}

    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

private:
    bool Ignores(Collider& collider) const;
};

}  // namespace kb
