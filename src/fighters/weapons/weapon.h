#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "fighters/weapons/weapon_tuning.h"

namespace kb {

class BoxCollider;
class BreakManager;
class CharacterControl;
class RigidBody;
class TriggerDetector;

class WeaponShootable : public Component {};
class WeaponThrowable : public Component {};

// A weapon's life: free on the floor, held, flying, dropping, destroyed. Its tuning, as far as its kind uses it, comes
// from its row in assets/data/weapons.json.
class Weapon : public Component, public WeaponTuning {
public:
    Handle<CharacterControl> Owner;
    Handle<Transform> Tf;
    Handle<CharacterControl> Thrower;  // Until it lands.
    bool IsThrown = false;
    bool IsDestroying = false;
    bool IsPickable = false;

    // Authored.
    WeaponType weaponType = WeaponType::Melee;
    Handle<BoxCollider> PickUpCollider, AttackCollider;
    Handle<RigidBody> rigid;
    Handle<BreakManager> breaker;
    Template specialParticle;
    bool destroyable = true;
    bool dropable = true;

    bool IsFree() const;
    bool OutOfAttack() const;
    static bool IsWeapon(SceneObject& part);

    // Keeps it from everyone until PickUp or Release.
    void Reserve();
    bool IsReserved() const { return reserved; }
    void Release();
    void PickUp(CharacterControl& control);
    void ThrowWeapon();
    void ThrowOnHit(CharacterControl* victim, TriggerDetector* trigger);
    void DropWeapon(Action onDone = {});
    void DestroyWeapon(bool immediate);
    void RemoveWeaponFromDictionary(CharacterControl& control);

    void WhenCreated() override;
    void BeforeFirstFrame() override;
    void EveryPhysicsStep() override;
    void AfterFrame() override;
    void WhenDestroyed() override;

private:
    void Strike(CharacterControl& victim, TriggerDetector* trigger);
    void Toss();
    void Shatter();
    void LetGo();
    void FinishDrop();
    Routine DropSequence();
    Routine DestroySequence();

    std::vector<Handle<SceneObject>> hits;
    Vec3 FlightDir;
    int throwCount = 0;
    float lastCheckDestroy = 0;
    bool reserved = false;
    RoutineHandle drop;
    Tween dropSpin;
    std::vector<Action> afterDrop;
};

}  // namespace kb
