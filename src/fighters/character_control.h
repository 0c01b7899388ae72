#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "fighters/attack_part.h"
#include "fighters/character_template.h"

namespace kb {

class AIController;
class AIProgress;
class AnimationProgress;
class Animator;
class CapsuleCollider;
class DamageDetector;
class HUDComponent;
class ManualInput;
class NavObstacle;
class RigidBody;
class SphereCollider;
class SubComponentProcessor;
class Weapon;
struct AIData;
struct CharacterData;
struct ClipOverrides;
struct CollisionData;
struct DamageData;
struct FakeUserData;
struct RagdollData;
class UserUpdateData;
enum class TransitionParameter;

// The hub of a fighter, on its root. What a fighter does comes from its animator; this holds the state that the
// animator's behaviours share, and the operations that the match calls.
class CharacterControl : public Component {
public:
    using HitBoxes = std::vector<Handle<SceneObject>>;

    // The victim's record, then the record credited with the kill.
    static inline Event<std::shared_ptr<FakeUserData>, std::shared_ptr<FakeUserData>> OnCharacterDead;
    Event<float> OnHpChanged;          // The fraction left.
    Event<float, bool> OnStarChanged;  // The stars, and whether they are at their most.
    Event<int> OnLevelChanged;

    // Intent.
    Vec3 Director;
    float Speed = 0;
    bool Attack = false;
    Vec3 OffsetWithTarget;
    bool lockDirector = false;
    bool OnControl = false;  // The player's finger is down.

    // Combat.
    bool isDamageBlocked = false;
    bool isImmortal = false;
    bool isShield = false;
    bool isKnockDown = false;
    bool isKnockBack = false;
    float AttackSpeed = 0;
    float AttackRange = 0;
    int attackRandomIndex = 0;
    int comboCount = 0;
    float comboLastTime = 0;
    std::shared_ptr<FakeUserData> lastAttackerData;

    // Stats, set by RegisterCharacter.
    float star = 0;
    int level = 0;
    std::shared_ptr<CharacterTemplate> template_;
    std::shared_ptr<UserUpdateData> updateData;
    std::shared_ptr<AIData> aiData;
    std::shared_ptr<ClipOverrides> animOverride;

    // Authored.
    bool Playable = true;
    bool autoAttack = false;
    float attackNormalCountToSpecial = 5;
    float maxStar = 10;
    float killStreakInterval = 1;
    float immortalTime = 2;
    Handle<SubComponentProcessor> subComponentProcessor;
    Handle<DamageDetector> damageDetector;
    Handle<HUDComponent> hud;
    Handle<ManualInput> manualInput;
    Handle<AnimationProgress> animationProgress;
    Handle<CapsuleCollider> capsuleCollider;
    Handle<Animator> SkinnedMeshAnimator;
    Handle<SphereCollider> interactCollider;
    Handle<SphereCollider> groundCollider;
    Handle<AIProgress> aiProgress;
    Handle<AIController> aiController;
    Handle<NavObstacle> navMeshObstacle;

    // Found at creation.
    HitBoxes LeftHand_Attack, RightHand_Attack, LeftFoot_Attack, RightFoot_Attack;
    HitBoxes RightHandSkill_Attack, WeaponSkill_Attack;
    Handle<Transform> weaponPos;
    Handle<Transform> tf;

    // These three are null until the fighter's first frame.
    RagdollData* RAGDOLL_DATA() const;
    DamageData* DAMAGE_DATA() const;
    CollisionData* COLLISION_DATA() const;
    std::shared_ptr<FakeUserData> USER_DATA() const;
    RigidBody& RIGID_BODY();
    // Null for none.
    Weapon* HeldWeapon() const;

    float Damage() const;
    float CurrentHp() const;
    void SetCurrentHp(float value);
    float CurrentStar() const { return star; }
    void SetCurrentStar(float value);
    int CurrentLevel() const { return level; }
    void SetCurrentLevel(int value);
    // A fighter that has not been registered has no hit points to lose, and is alive.
    bool IsDead() const { return template_ && template_->CurrentHp <= 0; }
    bool IsFallingOut();
    // Past the edge and under the floor's top, from where nobody climbs back. A fighter lying on the floor may dip a
    // little below its top.
    bool IsBelowTheFloor() const { return transform.Position().y < -0.2f; }
    float KnockdownTime() const { return knockdownTime; }
    void SetKnockdownTime(float value) { knockdownTime = value; }

    // The per-match set-up.
    void RegisterCharacter(std::shared_ptr<FakeUserData> ud);
    void CacheCharacterControl(Animator* animator);
    void SetupAnimation(const CharacterData& cd);
    void SetTrigger(TransitionParameter param);
    void ResetTrigger(TransitionParameter param);

    void MoveToTarget(Vec3 position, bool startAtNear = false);
    void Move(float velocity, float velocityDelta);
    void MoveVelocity(float velocity, float velocityDelta);
    void Rotate();
    // From this fighter to the point, on the ground plane.
    Vec3 GroundOffsetTo(Vec3 position) const;
    // Turns to the best opponent in reach, if there is one.
    void AimAtNearestUnit();

    void AddForceToDamagedPart(RigidBody* part);
    // Knocks the fighter down by the attack that hit it last.
    void AddForce(bool zeroVelocity);
    // Knocks the fighter down, away from a point.
    void AddForce(Vec3 position, float forward, float up);

    // Empty for an unknown part.
    HitBoxes GetAttackingPart(AttackPartType attackPart) const;
    bool PrepareToThrowWeapon() const;
    bool PrepareToSuperPunch() const;
    bool PrepareToSuperWeapon() const;
    bool TouchingWeapon() const { return false; }
    void ResetAllAttack(float delay);
    void CheckAutoAttack();
    SceneObject* GetNearestUnit();

    // Both are called on the attacker, with the victim.
    void DoHit(CharacterControl& control);
    void DoKill(CharacterControl& control, bool killSelf);
    void DoFinish(bool victory);

    void DoPowerUp(bool isDamage, bool hasAnim);
    void BuffDamage();
    // A share of full health; 0 or less heals fully, with the power-up blast.
    void BuffHeal(float amount);
    void BuffShield();
    void BuffImmortal();
    void BuffWeapon(Weapon& w);

    void WhenCreated() override;
    void EveryPhysicsStep() override;
    void EveryFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void SetUpAsPlayer();
    void SetUpAsRival(const FakeUserData& ud);
    void ResetAllTrigger();
    void CountKillStreak();
    void PushDown(Vec3 direction, float forward, float up);
    void Equip(Handle<Weapon> weapon);
    float ExpScale() const;

    Handle<RigidBody> rigid;
    Handle<SceneObject> particleLeftHand, particleRightHand, particleShield;
    float knockdownTime = 0;
    float lastKillTime = 0;
    int killStreak = 0;
    float shieldElapsed = 0;
    float immortalElapsed = 0;
    float autoAttackElapsed = 0;  // A time stamp.
};

}  // namespace kb
