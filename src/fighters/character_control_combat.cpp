// A fighter's attacks, kills, falls and power-ups.

#include "audio/sound_manager.h"
#include "data/core_config.h"
#include "data/data_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/attack.h"
#include "fighters/combat/damage_data.h"
#include "fighters/lists.h"
#include "fighters/weapons/weapon.h"
#include "match/camera/camera_manager.h"
#include "match/effect_manager.h"
#include "match/game_core_manager.h"
#include "match/rivals/fake_user_data.h"
#include "screens/hud/count_down_ui_ingame.h"

namespace kb {

float CharacterControl::Damage() const {
    const Weapon* weapon = HeldWeapon();
    const float buff = std::max(GameCoreManager::DamageBuff(), 0.0f);
    return (buff + (weapon ? weapon->damageExtend : 1)) * template_->GetDamageByStar(star);
}

CharacterControl::HitBoxes CharacterControl::GetAttackingPart(AttackPartType attackPart) const {
    switch (attackPart) {
        case AttackPartType::LEFT_HAND:
            return LeftHand_Attack;
        case AttackPartType::RIGHT_HAND:
            return RightHand_Attack;
        case AttackPartType::LEFT_FOOT:
            return LeftFoot_Attack;
        case AttackPartType::RIGHT_FOOT:
            return RightFoot_Attack;
        case AttackPartType::RIGHT_HAND_SKILL:
            return RightHandSkill_Attack;
        case AttackPartType::WEAPON_SKILL:
            return WeaponSkill_Attack;
        case AttackPartType::MELEE_WEAPON:
            // A held weapon has one hit box, the object of its collider. With empty hands the case
            // falls out of the switch to the empty list.
            if (const Weapon* weapon = HeldWeapon()) return {weapon->AttackCollider->object};
    }
    return {};
}

bool CharacterControl::PrepareToThrowWeapon() const {
    const Weapon* weapon = HeldWeapon();
    return weapon && weapon->weaponType == WeaponType::Throw;
}

bool CharacterControl::PrepareToSuperPunch() const {
    // At the authored default of 5, a comboCount of 5 or more is enough, but only with bare hands
    // and somebody in contact.
    return !HeldWeapon() && attackNormalCountToSpecial <= static_cast<float>(comboCount) &&
           !animationProgress->collidingUnits.empty();
}

// The counterpart of PrepareToSuperPunch for a melee weapon. The two can't both hold, because one
// needs empty hands and the other a held weapon.
bool CharacterControl::PrepareToSuperWeapon() const {
    const Weapon* weapon = HeldWeapon();
    return weapon && weapon->weaponType == WeaponType::Melee && !weapon->IsDestroying && weapon->OutOfAttack() &&
           !animationProgress->collidingUnits.empty();
}

void CharacterControl::ResetAllAttack(float delay) {
    // The stamp may lie in the future. CheckAutoAttack then sees a negative age, so the delay
    // comes on top of the cooldown: a delay of 0.5 with a cooldown of 1 holds the next automatic
    // attack back for 1.5 seconds.
    autoAttackElapsed = Time::Now() + delay;
    Attack = false;
    animationProgress->AttackTriggered = false;
}

void CharacterControl::CheckAutoAttack() {
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::Ready || state == GameState::Init || !template_) return;
    // A higher AttackSpeed shortens the wait: a cooldown of 2 at speed 4 becomes 0.5 seconds.
    // Speed 0, the value before set-up, counts as 1 and avoids a division by zero.
    const float cooldown = template_->AttackCooldown / (AttackSpeed > 0 ? AttackSpeed : 1);
    // An attack still pending skips this test, so the stamp below is renewed on each call and the
    // cooldown counts from the last call that saw Attack set.
    if (!Attack && Time::Now() - autoAttackElapsed <= cooldown) return;
    autoAttackElapsed = Time::Now();
    if (Attack) return;

    // Only the player's fighter picks a target here, and only once the old one is gone or dead. A
    // rival keeps the target that its aiProgress already holds.
    if (Playable && aiProgress->TargetIsNullOrDead()) {
        if (SceneObject* nearest = GetNearestUnit()) aiProgress->ChangeTarget(nearest->Get<CharacterControl>());
    }
    const Handle<SceneObject> target = aiProgress->target;
    // The stamp is already renewed, so an attempt that ends here also waits out a full cooldown
    // before the next.
    if (!target || !IsListed(animationProgress->collidingUnits, target)) return;
    if (Playable) {
        // Contact alone is not enough for the player's fighter: the target must also be nearer
        // than AttackRange on the ground plane. It then stops, even if the check below finds the
        // opponent knocked down.
        if (glm::length(GroundOffsetTo(target->transform.Position())) >= AttackRange) return;
        Speed = 0;
    }
    const CharacterControl* opponent = aiProgress->ccTarget.Get();
    if (opponent && !opponent->IsDead() && !opponent->isKnockDown) Attack = true;
}

SceneObject* CharacterControl::GetNearestUnit() {
    const auto fighterOf = [](const Handle<SceneObject>& unit) {
        return CharacterManager::instance->GetCharacter(*unit);
    };
    auto& units = animationProgress->collidingUnits;
    // This prunes the shared contact list itself, not a copy: units that are gone and fighters
    // that are dead leave it for later readers too. A unit that the roster doesn't know stays
    // listed and is passed over below.
    std::erase_if(units, [&](const auto& unit) { return !unit || (fighterOf(unit) && fighterOf(unit)->IsDead()); });

    SceneObject* best = nullptr;
    float bestScore = 1000;
    for (const auto& unit : units) {
        const CharacterControl* other = fighterOf(unit);
        if (!other || other->isKnockDown) continue;
        // The lowest score wins, and health weighs against distance. With HpPercent as a fraction,
        // a fighter at full health 2 units away scores 12 and loses to one at half health 5 units
        // away, who scores 10.
        const float score =
            glm::distance(transform.Position(), other->transform.Position()) + other->template_->HpPercent() * 10;
        // Only a greater score is skipped, so of two equal ones the later is taken. A score above
        // the starting 1000 is never chosen.
        if (score > bestScore) continue;
        bestScore = score;
        best = &other->object;
    }
    return best;
}

void CharacterControl::AimAtNearestUnit() {
    const SceneObject* nearest = GetNearestUnit();
    if (!nearest) return;
    OffsetWithTarget = GroundOffsetTo(nearest->transform.Position());
    Director = Normalized(OffsetWithTarget);
    transform.SetForward(Director);
}

void CharacterControl::AddForceToDamagedPart(RigidBody* part) {
    if (!part) return;
    const DamageData* hit = DAMAGE_DATA();
    // With no attacker on record the part is simply thrown upwards. Otherwise the attack's three
    // forces act along the attacker's own axes, not the victim's.
    if (!hit || !hit->Attacker) return part->AddImpulse(kUp * 10000.0f);
    const Transform& attacker = hit->Attacker->transform;
    part->AddImpulse(attacker.Forward() * hit->Attack->ForwardForce + attacker.Right() * hit->Attack->RightForce +
                     attacker.Up() * hit->Attack->UpForce);
}

void CharacterControl::AddForce(bool zeroVelocity) {
    // This comes before the check for an attacker, so a fighter with no recorded hit is still
    // halted, though not knocked down.
    if (zeroVelocity) RIGID_BODY().SetVelocity({});
    const DamageData* hit = DAMAGE_DATA();
    if (!hit || !hit->Attacker) return;
    const Vec3 toAttacker = Normalized(GroundOffsetTo(hit->Attacker->transform.Position()));
    // A super weapon or a power-up throws its victims outwards from the attacker. Other attacks
    // throw them the way the attacker faces, wherever they stood.
    const bool radial = hit->Attack->isSuperWeapon || hit->Attack->isPowerUp;
    PushDown(radial ? -toAttacker : hit->Attacker->transform.Forward(), hit->Attack->KNForwardForce,
             hit->Attack->KNUpForce);
    transform.SetForward(toAttacker);
}

void CharacterControl::AddForce(Vec3 position, float forward, float up) {
    const Vec3 toSource = Normalized(GroundOffsetTo(position));
    RIGID_BODY().SetVelocity({});
    PushDown(-toSource, forward, up);
    transform.SetForward(toSource);
}

// The weaker a fighter is, the further it flies.
void CharacterControl::PushDown(Vec3 direction, float forward, float up) {
    isKnockDown = true;
    // Lost health adds up to 15 to the forward force and 20 to the upward one. At 40% health the
    // weakness is 0.6, which adds 9 and 12.
    const float weakness = 1 - template_->HpPercent();
    RIGID_BODY().AddForce(direction * (forward + weakness * 15) + kUp * (up + weakness * 20));
}

float CharacterControl::ExpScale() const { return Playable ? 1 : DataManager::CoreConfig()->GetExpScale(); }

void CharacterControl::DoHit(CharacterControl&) {
    // The star is read when the call runs, not when it is queued, so several hits waiting together
    // add up instead of overwriting one another. The handle is tested because the fighter may be
    // gone by then.
    GameCoreManager::instance->DelayCall(0, [self = Handle(this)] {
        if (self) self->SetCurrentStar(self->star + DataManager::CoreConfig()->expPerHit * self->ExpScale());
    });
    if (!Playable) aiProgress->elapsedChangeTarget = 0;
}

void CharacterControl::DoKill(CharacterControl& control, bool killSelf) {
    const CoreConfig& config = *DataManager::CoreConfig();
    const auto victim = control.USER_DATA();
    // A fighter that kills itself gives the credit to whoever hit it last. With no such attacker
    // its own record goes to the listeners, and no kill is counted.
    const auto killer = killSelf && lastAttackerData ? lastAttackerData : USER_DATA();
    victim->deadAtTime = Time::Now();
    if (!killSelf || lastAttackerData) ++killer->kill;
    if (!killSelf) {
        if (Playable) CountKillStreak();
        SetCurrentStar(star + config.expPerKill * ExpScale());
    }
    // The time of death and the kill count are written before this, so listeners that rank the
    // fighters read the new values.
    OnCharacterDead.Raise(victim, killer);
    // A kill heals a share of BaseHp: with hpRegenPerStar at 0.1 and a BaseHp of 200, it gives 20.
    // The dead are left out, or a fighter that killed itself would get hit points back.
    if (!IsDead()) SetCurrentHp(CurrentHp() + template_->BaseHp * config.hpRegenPerStar);
}

void CharacterControl::CountKillStreak() {
    static constexpr const char* kStreaks[] = {"DOUBLE KILL!?!", "TRIPLE KILL!?!", "QUADRA KILL!?!", "PENTA KILL!?!",
                                               "ULTRA KILL!?!"};
    // A gap of exactly killStreakInterval still continues the streak; a longer one starts again at
    // 1.
    killStreak = Time::Now() - lastKillTime > killStreakInterval ? 1 : killStreak + 1;
    lastKillTime = Time::Now();
    // A streak of 2 shows the first text and 6 the fifth. Longer streaks stay at the fifth, which
    // keeps the index inside the table.
    if (killStreak >= 2) CountDownUIIngame::Set(kStreaks[std::min(killStreak, 6) - 2], 1, 0.15f);
}

void CharacterControl::DoFinish(bool victory) {
    isDamageBlocked = true;
    if (victory) {
        SkinnedMeshAnimator->SetFloat(HashOf(TransitionParameter::RandomVictory),
                                      static_cast<float>(VisualRandom().Range(0, 3)));
        SetTrigger(TransitionParameter::Victory);
        CameraManager::ChangeTarget(this);
        // The winner turns to a fixed direction of the world, whatever way it faced in the fight.
        transform.SetForward(-kForward);
    } else {
        SetTrigger(TransitionParameter::Defeat);
    }
    Speed = 0;
}

void CharacterControl::DoPowerUp(bool isDamage, bool hasAnim) {
    if (isDamage) {
        EffectManager::Instance->SpawUpgradeEfx(transform.Position());
    } else {
        EffectManager::Instance->SpawHealingEfx(transform.Position());
    }
    if (!hasAnim) return;
    // Immortality comes with the animation, so the damage, shield and weapon buffs and a full heal
    // all grant it. A partial heal has already returned with just its effect.
    BuffImmortal();
    SetTrigger(TransitionParameter::PowerUp);
    Speed = 0;
}

void CharacterControl::BuffDamage() {
    DoPowerUp(true, true);
    SoundManager::Play("ButtonPress");
    // Only the latest pair is remembered, so an earlier one would glow on into the next match.
    const auto glow = [](Handle<SceneObject>& effect, const HitBoxes& hands) {
        if (effect) effect->Destroy();
        // The effect goes to the first child of the hand's last hit box, so each hand needs at
        // least one hit box, and that one a child.
        effect = EffectManager::Instance->SpawPowerEfx(hands.back()->transform.Child(0));
    };
    glow(particleLeftHand, LeftHand_Attack);
    glow(particleRightHand, RightHand_Attack);
}

void CharacterControl::BuffHeal(float amount) {
    if (IsDead()) return;
    // An amount of 0.25 with a BaseHp of 200 adds 50. The check above keeps a heal from reviving
    // the dead.
    SetCurrentHp(CurrentHp() + (amount > 0 ? amount : 1) * template_->BaseHp);
    DoPowerUp(false, amount <= 0);
    SoundManager::Play("ButtonPress");
    // DoPowerUp stops the fighter only when it animates, so a partial heal needs this line.
    Speed = 0;
}

void CharacterControl::BuffShield() {
    DoPowerUp(true, true);
    isShield = true;
    // A second shield starts its time afresh, and its effect replaces the first one instead of
    // doubling it.
    shieldElapsed = 0;
    if (particleShield) particleShield->Destroy();
    particleShield = EffectManager::Instance->SpawnShieldEfx(transform);
}

void CharacterControl::BuffImmortal() {
    isImmortal = true;
    immortalElapsed = 0;
}

void CharacterControl::BuffWeapon(Weapon& w) {
    DoPowerUp(true, true);
    // The weapon is reserved before Equip, which may have to wait for the old one to drop. Where
    // Equip then can't hand it over, it releases it.
    w.Reserve();
    Equip(w);
}

// A swap takes as long as the old weapon's drop. By then the fighter may be dead, gone, or holding yet another.
void CharacterControl::Equip(Handle<Weapon> weapon) {
    Weapon* held = HeldWeapon();
    // The new weapon is given back if the fighter can't take it or can't let go of the one it
    // holds.
    if (IsDead() || !object.IsActiveInHierarchy() || (held && !held->dropable)) return weapon->Release();
    if (!held) return weapon->PickUp(*this);
    // The callback goes through Equip again instead of picking up directly, so its checks are
    // repeated, and a weapon taken in the meantime is dropped first.
    held->DropWeapon([self = Handle(this), weapon] {
        if (!weapon || weapon->IsDestroying || weapon->object.IsDoomed()) return;
        if (!self) return weapon->Release();
        self->Equip(weapon);
    });
}

}  // namespace kb
