/*
 * Runs the attack states of a fighter's animator and the records through which their blows deal
 * damage. Entering an Attack lists an unarmed record, updates arm it at the start of the hit
 * window and finish it at the end, and leaving the state closes whatever is still open. The
 * records sit in AttackManager's shared list, so each step first checks that a record belongs to
 * this attack and this fighter. The other two behaviours choose which animation variant plays.
 */
#include "fighters/combat/attack.h"

#include "audio/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/body/collider_spheres.h"
#include "fighters/character_control.h"
#include "fighters/combat/attack_manager.h"
#include "fighters/lists.h"
#include "fighters/weapons/weapon.h"
#include "match/effect_manager.h"

namespace kb {
namespace {

constexpr float kComboMemory = 5;  // Seconds.

}  // namespace

void Attack::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    CharacterControl& fighter = *state.characterControl;
    // Cleared on entry, together with the animator's flag below, so that the press which started
    // this blow doesn't also chain the next one.
    fighter.Attack = fighter.animationProgress->AttackTriggered = false;
    fighter.lockDirector = lockDirection;
    fighter.isDamageBlocked = blockDamageWhenCast;
    if (fighter.Playable) fighter.AimAtNearestUnit();
    animator.SetBool(HashOf(TransitionParameter::Attack), false);
    if (isPowerUp) fighter.ResetTrigger(TransitionParameter::PowerUp);

    AttackInfo& info = EffectManager::Instance->SpawnAtkInfo();
    // The record may come from an earlier attack, so its old state is wiped first. ResetInfo also
    // clears isSpecial, which is why that is set afterwards.
    info.ResetInfo(std::static_pointer_cast<Attack>(shared_from_this()), &fighter);
    info.isSpecial = IsSpecial();
    AttackManager::CurrentAttacks().emplace_back(info);

    // A count of 3 that is 6 seconds old drops to 0 and then becomes 1. With resetAttackCount it
    // stays at 0.
    if (resetAttackCount || Time::Now() - fighter.comboLastTime > kComboMemory) fighter.comboCount = 0;
    if (!resetAttackCount) ++fighter.comboCount;
    fighter.comboLastTime = Time::Now();
}

void Attack::UpdateAbility(CharacterState& state, Animator& animator, const StateInfo& stateInfo) {
    CharacterControl& fighter = *state.characterControl;
    const float time = stateInfo.normalizedTime;
    // The window includes its start but not its end: with 0.2 to 0.5, a time of 0.2 arms the
    // record and 0.5 finishes it.
    if (time >= EndAttackTime) {
        DeregisterAttack(fighter);
    } else if (time >= StartAttackTime) {
        RegisterAttack(fighter);
    }
    CheckCombo(fighter, animator, time);
}

void Attack::OnExit(CharacterState& state, Animator& animator, const StateInfo&) {
    state.characterControl->lockDirector = false;
    animator.SetBool(HashOf(TransitionParameter::Attack), false);
    ClearAttack(*state.characterControl);
}

void Attack::RegisterAttack(CharacterControl& fighter) {
    for (const auto& info : AttackManager::CurrentAttacks()) {
        // This runs on each update inside the window, and arming a record twice would set its hit
        // count back to zero.
        if (!info || info->AttackAbility.get() != this || info->isRegisterd || info->Attacker.Get() != &fighter)
            continue;
        // A record that was cancelled before its window stays listed, and must not go off with a later attack.
        if (info->isFinished) continue;
        info->Register(info->AttackAbility);
        // Damage is fixed at arming, so later changes to the fighter don't alter a blow under way.
        info->Damage = fighter.Damage();
        if (info->isSpecial) fighter.COLLISION_DATA()->FrontObjs.clear();
        if (IsSpecial()) ShowSpecial(fighter);
    }
}

void Attack::ShowSpecial(CharacterControl& fighter) const {
    EffectManager& effects = *EffectManager::Instance;
    const Vec3 position = fighter.transform.Position(), forward = fighter.transform.Forward();
    if (isSuperPunch) {
        effects.SpawSuperPunchEfx(fighter.RightHand_Attack.at(0)->transform.Position(), forward);
    } else if (isSuperWeapon) {
        const Weapon* weapon = fighter.HeldWeapon();
        effects.SpawSuperWeaponEfx(position + forward * 1.5f, weapon ? weapon->specialParticle : Template());
    } else {
        effects.SpawPowerEfx(position);
    }
    if (!fighter.Playable) return;
    SoundManager::Play(isSuperPunch ? "HeavyHit" + std::to_string(VisualRandom().Range(1, 4)) : "GroundPunchHit");
}

bool Attack::ShouldClose(const Handle<AttackInfo>& info, const CharacterControl& fighter) const {
    if (!info || info->isFinished || info->AttackAbility.get() != this) return false;
    const CharacterControl* attacker = info->Attacker.Get();
    // A record whose attacker is dead or gone is closed by whichever fighter next ends this same
    // attack.
    return !attacker || attacker->IsDead() || attacker == &fighter;
}

void Attack::DeregisterAttack(CharacterControl& fighter) const {
    if (isSuperWeapon && fighter.HeldWeapon()) fighter.HeldWeapon()->DestroyWeapon(true);
    for (const auto& info : AttackManager::CurrentAttacks()) {
        if (!ShouldClose(info, fighter)) continue;
        if (info->Attacker.Get() == &fighter && !fighter.IsDead()) {
            // A blow that hit nobody breaks the combo. Later updates skip the record because it is
            // finished, so this happens once per blow.
            if (info->CurrentHits == 0) {
                fighter.comboCount = 0;
                fighter.comboLastTime = Time::Now();
            }
            if (blockDamageWhenCast) fighter.isDamageBlocked = false;
        }
        info->Finish();
    }
}

void Attack::CheckCombo(CharacterControl& fighter, Animator& animator, float time) const {
    bool& triggered = fighter.animationProgress->AttackTriggered;
    // A press outside the combo window is dropped, not saved up: with 0.4 to 0.8, one at 0.3 is
    // lost and one at 0.5 chains.
    if (time < ComboStartTime || time >= ComboEndTime) triggered = false;
    if (triggered) animator.SetBool(HashOf(TransitionParameter::Attack), true);
}

void Attack::ClearAttack(const CharacterControl& control) const {
    // Collected first, because removing entries inside the loop would invalidate its iterators.
    std::vector<Handle<AttackInfo>> finishedAttacks;
    for (const auto& info : AttackManager::CurrentAttacks()) {
        if (!ShouldClose(info, control)) continue;
        info->Finish();
        finishedAttacks.push_back(info);
    }
    for (const auto& info : finishedAttacks) Unlist(AttackManager::CurrentAttacks(), info);
}

void RandomAttack::OnEnter(CharacterState& state, Animator& animator, const StateInfo&) {
    int& index = state.characterControl->attackRandomIndex;
    if (index == 0) {
        // The fixed index is capped by the count: 7 of 5 plays 5, while 0 draws from 1 to 5. A
        // non-zero index is kept until the state exits.
        index =
            FixedAttackIndex >= 1 ? std::min(FixedAttackIndex, AttackCount) : GameRandom().Range(1, AttackCount + 1);
    }
    animator.SetInteger(HashOf(TransitionParameter::RandomAttack), index);
}

void RandomAttack::OnExit(CharacterState& state, Animator& animator, const StateInfo&) {
    state.characterControl->attackRandomIndex = 0;
    animator.SetInteger(HashOf(TransitionParameter::RandomAttack), 0);
}

void AttackRandomAnimation::OnStateEnter(Animator& animator, const StateInfo&) {
    // Both are cleared so that a trigger left from an earlier entry can't stand beside the new
    // choice.
    animator.ResetTrigger("DoAttack1");
    animator.ResetTrigger("DoAttack2");
    animator.SetTrigger("DoAttack" + std::to_string(GameRandom().Range(1, 3)));
}

}  // namespace kb
