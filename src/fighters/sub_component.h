#pragma once

#include <initializer_list>
#include <map>
#include <memory>

#include "engine/core/scene_object.h"

namespace kb {

class CharacterControl;
class SubComponentProcessor;
struct BlockingObjData;
struct CollisionData;
struct DamageData;
struct RagdollData;

enum class SubComponentType {
    NONE,
    HUD_CAMERA,
    RAGDOLL,
    MANUAL_INPUT,
    DAMAGE_DETECTOR,
    COLLISION_SPHERES,
    BLOCKING_OBJECTS
};

// A piece of a fighter that the fighter itself ticks, in a fixed order.
class SubComponent : public Component {
public:
    Handle<SubComponentProcessor> subComponentProcessor;

    CharacterControl& control() const;

    void WhenCreated() override;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnLateUpdate() = 0;

protected:
    void TakeSlot(SubComponentType type);
};

// The hub of a fighter's sub-components and of the records they publish before their first frame.
class SubComponentProcessor : public Component {
public:
    std::map<SubComponentType, Handle<SubComponent>> ComponentsDic;
    Handle<CharacterControl> control;
    std::shared_ptr<RagdollData> ragdollData;
    std::shared_ptr<DamageData> damageData;
    std::shared_ptr<CollisionData> collisionData;
    std::shared_ptr<BlockingObjData> blockingData;

    void FixedUpdateSubComponents();
    void UpdateSubComponents();
    void LateUpdateSubComponents();

private:
    void RunPass(std::initializer_list<SubComponentType> types, void (SubComponent::*operation)());
};

}  // namespace kb
