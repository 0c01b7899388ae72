/*
 * Carries a weapon through being held, thrown, dropped and destroyed. PickUp fixes it to a
 * fighter, ThrowWeapon sends it off, the physics step moves it, and ThrowOnHit ends the flight by
 * dropping or destroying it. A drop is a routine over several frames that ends in FinishDrop,
 * which frees the weapon and runs the callbacks waiting for the landing. Owner, Thrower, IsThrown,
 * IsDestroying and IsPickable tell these steps, and the fighters through IsFree, what is allowed
 * at the moment.
 */
#include "fighters/weapons/weapon.h"

#include "data/core_config.h"
#include "data/data_manager.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/body/trigger_detector.h"
#include "fighters/character_control.h"
#include "fighters/combat/attack_info.h"
#include "fighters/combat/damage_detector.h"
#include "fighters/lists.h"
#include "foundation/object_pool.h"
#include "match/effect_manager.h"
#include "match/props/break_manager.h"

namespace kb {
namespace {

constexpr float kLowestHeight = -0.1f;
constexpr float kLandedHeight = 0.25f;
constexpr float kRestingSpeed = 0.05f;
constexpr float kArenaRadius = 13;

}  // namespace

bool Weapon::IsFree() const {
    return IsPickable && !IsDestroying && !Owner && !Thrower && !IsThrown && transform.Position().y >= kLowestHeight;
}

// A weapon without an owner counts as used up. With a maxAttackCount of 3, a held one is used up
// once the owner's combo count reaches 3.
bool Weapon::OutOfAttack() const { return !Owner || Owner->comboCount >= maxAttackCount; }

// Only the root is asked, so a weapon parented under a fighter is judged by the fighter's root.
bool Weapon::IsWeapon(SceneObject& part) { return part.transform.Root().object.Get<Weapon>() != nullptr; }

void Weapon::WhenCreated() { Tf = transform; }

// A weapon is often handed over, and can be dropped or destroyed, in the frame that makes it.
void Weapon::BeforeFirstFrame() { IsPickable = !reserved && !drop.IsRunning(); }

void Weapon::EveryPhysicsStep() {
    if (!IsThrown) return;
    // Flight is moved by hand because PickUp left the body kinematic, without gravity or velocity.
    transform.SetPosition(transform.Position() + FlightDir * flightSpeed * Time::Delta());
    transform.Rotate({rotationSpeed * Time::Delta(), 0, 0});
}

void Weapon::AfterFrame() {
    // The stamp changes only when destruction is asked for, so after the first 3 seconds the place
    // is tested every frame. A weapon that cannot be destroyed is asked again only after another
    // 3.
    if (IsDestroying || Time::Now() - lastCheckDestroy <= 3) return;
    const Vec3 at = transform.Position();
    // The arena is a circle on the floor, compared in squares: x 12 and z 6 give 180, which is
    // over 169 and so outside.
    if (at.x * at.x + at.z * at.z <= kArenaRadius * kArenaRadius && at.y >= kLowestHeight) return;
    DestroyWeapon(true);
    lastCheckDestroy = Time::Now();
}

void Weapon::WhenDestroyed() {
    LetGo();
    // If the weapon goes in the middle of a drop, those waiting for the landing still get their
    // callbacks.
    FinishDrop();
}

void Weapon::Reserve() {
    reserved = true;
    IsPickable = false;
}

void Weapon::Release() {
    reserved = false;
    IsPickable = true;
    // Fighters notice a weapon as it enters them, so it must enter again whoever it already touches.
    if (!PickUpCollider->IsActiveAndEnabled()) return;
    PickUpCollider->SetEnabled(false);
    PickUpCollider->SetEnabled(true);
}

void Weapon::PickUp(CharacterControl& control) {
    // This ends a reservation and leaves IsPickable true even while held; it is the Owner set
    // below that makes IsFree false.
    Release();
    // The toss spins it for a fixed time, which can outlast the landing and would go on turning it
    // in the hand.
    dropSpin.Kill();
    transform.SetParent(control.weaponPos.Get());
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    rigid->SetUseGravity(false);
    rigid->SetVelocity({});
    rigid->SetKinematic(true);
    PickUpCollider->SetEnabled(false);
    AttackCollider->SetEnabled(true);
    Owner = control;
    control.comboCount = 0;
    RemoveWeaponFromDictionary(control);
    control.animationProgress->HoldingWeapon = this;
    control.animationProgress->TouchingWeapon = nullptr;
}

void Weapon::RemoveWeaponFromDictionary(CharacterControl& control) {
    AnimationProgress& progress = *control.animationProgress;
    Unlist(progress.collidingDamagedParts, AttackCollider);
    Unlist(progress.collidingFreeWeapons, AttackCollider);
    Unlist(progress.collidingFreeWeapons, PickUpCollider);
}

void Weapon::LetGo() {
    // The fighter may already hold another weapon, whose entry must not be cleared.
    if (Owner && Owner->HeldWeapon() == this) Owner->animationProgress->HoldingWeapon = nullptr;
    Owner = nullptr;
}

void Weapon::ThrowWeapon() {
    // For one frame a weapon that was knocked away still counts as held.
    if (drop.IsRunning() || IsDestroying) return;
    const Transform& from = Owner->transform;
    FlightDir = from.Forward();
    transform.SetParent(nullptr);
    transform.SetPosition(from.Position() + kUp * ThrowOffset.y + FlightDir * ThrowOffset.z);
    transform.SetForward(FlightDir);
    // Taken before LetGo clears Owner, as the lines below still need the fighter. Owner must be
    // set when a throw starts.
    Thrower = Owner;
    LetGo();
    IsThrown = true;
    ++throwCount;
    RemoveWeaponFromDictionary(*Thrower);
}

void Weapon::ThrowOnHit(CharacterControl* victim, TriggerDetector* trigger) {
    // A filled hits list limits a flight to one victim, and it is emptied only once the drop is
    // under way.
    if (!victim || victim == Thrower.Get() || !hits.empty() || IsDestroying) return;
    Strike(*victim, trigger);
    hits.emplace_back(victim->object);
    IsThrown = false;
    // The count went up at the throw, so with a throwCountMax of 2 the first two hits drop the
    // weapon and a hit on the third throw destroys it.
    if (throwCount > throwCountMax) {
        DestroyWeapon(false);
    } else {
        DropWeapon();
    }
}

void Weapon::Strike(CharacterControl& victim, TriggerDetector* trigger) {
    // Declared outside the try so that Finish is reached even when dealing the damage throws.
    Handle<AttackInfo> info;
    try {
        DamageDetector& detector = *victim.damageDetector;
        info = EffectManager::Instance->SpawnAtkInfo();
        info->CopyInfo(detector.WeaponThrow, Thrower.Get());
        info->isSpecial = true;
        info->Damage = Thrower ? Thrower->Damage() : DataManager::CoreConfig()->GetCurrentDamage();
        detector.damageData->SetData(Thrower, detector.WeaponThrow, trigger, object);
        detector.TakeDamage(*info);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("ThrowOnHit ex: {} at {}", failure.what(), Name()));
    }
    if (info) info->Finish();
}

void Weapon::DropWeapon(Action onDone) {
    if (!dropable) return;
    IsPickable = false;
    transform.SetParent(nullptr);
    if (onDone) afterDrop.push_back(std::move(onDone));
    // A drop during a drop starts over, and the callbacks of both wait for the one landing.
    drop.Stop();
    drop = StartRoutine(DropSequence());
}

Routine Weapon::DropSequence() {
    Toss();
    if (Owner) {
        Owner->comboCount = 0;
        RemoveWeaponFromDictionary(*Owner);
    }
    co_await NextFrame();
    LetGo();
    Thrower = nullptr;
    hits.clear();
    // It has landed once it is low and no longer rising, or has come to rest on top of something.
    while ((rigid->Velocity().y > 0 || transform.Position().y >= kLandedHeight) &&
           glm::length(rigid->Velocity()) > kRestingSpeed) {
        co_await NextFrame();
    }
    FinishDrop();
}

void Weapon::Toss() {
    const Vec3 at = transform.Position();
    transform.SetPosition({at.x, 1, at.z});
    transform.SetRotation({});
    const float angle = static_cast<float>(GameRandom().Range(0, 360)) * kDegToRad;
    // A whole turn plus a multiple of ten degrees: a draw of 9 gives 450.
    const float turn = static_cast<float>(GameRandom().Range(1, 36)) * 10 + 360;
    // Fighters can touch it while it falls, but IsPickable stays false until FinishDrop, whose
    // Release makes them enter it anew.
    PickUpCollider->SetEnabled(true);
    AttackCollider->SetEnabled(false);
    rigid->SetUseGravity(true);
    rigid->SetKinematic(false);
    // The direction and sideways speed vary, but the upward 5 is fixed, so it starts out rising
    // and is not taken for landed at once.
    rigid->SetVelocity(Vec3{std::cos(angle), 0, std::sin(angle)} * GameRandom().Range(1.5f, 3.0f) + kUp * 5.0f);
    dropSpin.Kill();
    dropSpin = Tweens::LocalRotate(transform, {0, turn, 0}, 1).SetEase(Ease::Linear);
}

void Weapon::FinishDrop() {
    Release();
    // The list is emptied before the calls, so a callback that drops the weapon again adds to a
    // new list and not to the one being walked.
    for (const Action& onDone : std::exchange(afterDrop, {})) onDone();
}

void Weapon::DestroyWeapon(bool immediate) {
    if (!destroyable || IsDestroying || object.IsDoomed()) return;
    // Set first, so that further calls return above and IsFree stays false even after a landing
    // has made it pickable.
    IsDestroying = true;
    transform.SetParent(nullptr);
    PickUpCollider->SetEnabled(false);
    AttackCollider->SetEnabled(false);
    if (breaker) Shatter();
    const Action vanish = [this] {
        if (object.IsActiveInHierarchy()) StartRoutine(DestroySequence());
    };
    if (immediate) {
        vanish();
    } else {
        // It falls first, and the landing callback then starts the destruction.
        DropWeapon(vanish);
    }
}

void Weapon::Shatter() {
    // Detached so that the pieces do not go with the weapon; the breaker's own AutoDestroyer, if
    // it has one, is switched on below.
    breaker->transform.SetParent(nullptr);
    breaker->Break(breaker->transform.Position(), -1, 5, 5, 2.5f, true);
    if (AutoDestroyer* destroyer = breaker->object.Get<AutoDestroyer>()) destroyer->SetEnabled(true);
}

Routine Weapon::DestroySequence() {
    // The object goes only after the end of the frame, so until then it is kept far above the
    // arena.
    transform.SetPosition({0, 100, 0});
    if (Owner) {
        Owner->comboCount = 0;
        RemoveWeaponFromDictionary(*Owner);
    }
    co_await EndOfFrame();
    LetGo();
    object.Destroy();
}

}  // namespace kb
