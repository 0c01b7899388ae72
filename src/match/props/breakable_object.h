#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace kb {

class AttackInfo;
class BreakManager;
class CharacterControl;
struct DamageData;
class RigidBody;

// A prop that is hit when a striking limb or weapon is inside the trigger on its object.
class BreakableObject : public Component {
public:
    std::vector<Handle<Collider>> collidingBodyParts;
    std::shared_ptr<DamageData> damageData;

    virtual void TakeDamage(AttackInfo& info);

    void BeforeFirstFrame() override;
    void AfterFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

private:
    bool CanBeHitBy(const AttackInfo& info) const;
    SceneObject* StrikingPart(const AttackInfo& info) const;
};

// Is pushed about by blows, and shatters at the last.
class BreakableBox : public BreakableObject {
public:
    int health = 3;
    // Above 0, it pays the player who breaks it.
    int coin = 0;
    float heal = 0;

    void TakeDamage(AttackInfo& info) override;
    void GetBonus(const CharacterControl& control) const;

    void BeforeFirstFrame() override;

private:
    Handle<BreakManager> breaker;
    Handle<RigidBody> rigi;
};

// Is felled to a stump.
class BreakableTree : public BreakableObject {
public:
    float hp = 0;
    Handle<SceneObject> bottomPart, middlePart, topPart;
    Handle<Collider> blockCollider;

    bool IsDead() const { return hp <= 0; }
    void TakeDamage(AttackInfo& info) override;
};

}  // namespace kb
