#pragma once

#include <vector>

#include "fighters/sub_component.h"

namespace kb {

class CapsuleCollider;

struct CollisionData {
    std::vector<Handle<Collider>> FrontObjs;  // In order of entry.
    Handle<CapsuleCollider> collider;
};

// The trigger in front of a fighter. Whatever is in it blocks the way.
class ColliderSpheres : public SubComponent {
public:
    Handle<CapsuleCollider> colliderCapsule;
    std::shared_ptr<CollisionData> collisionData;

    void BeforeFirstFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
    void OnUpdate() override {}
    void OnFixedUpdate() override;
    void OnLateUpdate() override {}

private:
    float fixedLateTime = 0;  // When the list was last cleaned.
};

}  // namespace kb
