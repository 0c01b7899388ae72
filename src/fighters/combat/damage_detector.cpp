/*
 * Turns contacts, falls and hazards into lost hit points, reactions and deaths. While something
 * touches the fighter, each update tests the shared attack records against it, and a match passes
 * through TakeDamage to either React or Die. IsCollided stores the hit in damageData before
 * TakeDamage runs, and the effects, the choice to strike back and the reaction all read it from
 * there. Code that calls TakeDamage directly must therefore fill damageData first, because React
 * dereferences its attack. Falls and hazards skip the records and take a share of the base hit
 * points.
 */
#include "fighters/combat/damage_detector.h"

#include "audio/sound_manager.h"
#include "data/core_config.h"
#include "data/data_manager.h"
#include "data/user_data.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "fighters/ai/ai_progress.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/behaviours/hash_manager.h"
#include "fighters/body/ragdoll.h"
#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/combat/attack.h"
#include "fighters/combat/attack_manager.h"
#include "fighters/lists.h"
#include "fighters/weapons/weapon.h"
#include "match/camera/camera_shake.h"
#include "match/effect_manager.h"
#include "match/game_core_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/hud/ui_tutorial_button.h"

namespace kb {
namespace {

constexpr float kDeadHp = -1000;

std::string OneOf(const char* sound, int variants) {
    return sound + std::to_string(VisualRandom().Range(1, variants + 1));
}

void HideBuffHints() {
    for (const auto& hint : {GameUIManager::BuffDamage(), GameUIManager::BuffWeapon(), GameUIManager::BuffHealth(),
                             GameUIManager::BuffShield()}) {
        if (hint) hint->SetDeActive();
    }
}

void ShowBuffHint(const Handle<UITutorialButton>& hint, int owned) {
    // Hiding all four first means that at most one hint is left showing.
    HideBuffHints();
    if (!hint) return;
    if (owned < 1) {
        hint->Suggestion();
    } else {
        hint->SetActive();
    }
}

}  // namespace

void DamageDetector::BeforeFirstFrame() {
    // One object is shared with the processor, so a hit stored here can be read through either
    // pointer.
    subComponentProcessor->damageData = damageData = std::make_shared<DamageData>();
    TakeSlot(SubComponentType::DAMAGE_DETECTOR);
}

void DamageDetector::OnUpdate() {
    if (!control().animationProgress->collidingDamagedParts.empty()) CheckAttack();
}

void DamageDetector::CheckAttack() {
    const CharacterControl& victim = control();
    const auto& attacks = AttackManager::CurrentAttacks();
    // By index, because what a hit sets off can change the list.
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        AttackInfo* info = attacks[i].Get();
        // Validity is tested per record as the loop reaches it, since an earlier hit in the same
        // pass may have finished this one.
        if (info && info->AttackIsValid(victim) && IsCollided(*info)) TakeDamage(*info);
    }
}

bool DamageDetector::IsCollided(const AttackInfo& info) {
    if (!info.Attacker || info.AttackParts.empty()) return false;
    const auto hitBoxes = info.Attacker->GetAttackingPart(info.AttackParts.front());
    for (const auto& collider : control().animationProgress->collidingDamagedParts) {
        if (!collider || !IsListed(hitBoxes, collider->object)) continue;
        damageData->SetData(info.Attacker, info.AttackAbility, nullptr, collider->object);
        return true;
    }
    return false;
}

bool DamageDetector::IsBlocked(const AttackInfo* info) const {
    const CharacterControl& victim = control();
    // An ordinary block stops only non-special attacks. Hazards pass null and so ignore it, but a
    // knockdown or immortality stops them too.
    return (victim.isDamageBlocked && info && !info->isSpecial) || victim.isKnockDown || victim.isImmortal;
}

bool DamageDetector::IsDead() const { return control().IsDead(); }

void DamageDetector::TakeDamage(AttackInfo& info) {
    // A blocked attack returns before the victim is listed, so it can still land if the block ends
    // while the record is armed.
    if (IsBlocked(&info)) return;
    CharacterControl& victim = control();
    // From here on AttackIsValid refuses this victim, so touching it over several updates costs it
    // one hit.
    ListOnce(info.RegisteredTargets, victim.object);
    if (IsDead()) return;

    ShowHit(info);
    // Being hit cuts short the victim's own attacks, even when a shield then absorbs the damage.
    AttackManager::ForceDeregister(victim);
    ConsiderStrikingBack();
    victim.animationProgress->CurrentRunningAbilities.clear();
    // Counted after ShowHit, which takes a count of 0 to mean the first victim, and before the
    // shield test, so a shielded hit uses up MaxHits and isn't treated as a miss.
    ++info.CurrentHits;
    if (victim.isShield) return;

    victim.SetCurrentHp(victim.CurrentHp() - info.Damage);
    if (victim.Playable) DoTutorial();
    CharacterControl* attacker = info.Attacker.Get();
    if (attacker) {
        victim.lastAttackerData = attacker->USER_DATA();
        attacker->DoHit(victim);
    }
    if (!IsDead()) return React();
    if (victim.Playable || (attacker && attacker->Playable)) DoSlowMotion(1);
    Die(attacker);
}

void DamageDetector::ShowHit(const AttackInfo& info) {
    const bool big = info.AttackAbility && info.AttackAbility->IsSpecial();
    // The fighter or the striking part may be gone when the delayed call runs, so both are checked
    // then. The size is captured by value because the record may already be recycled.
    GameCoreManager::instance->DelayCall(0, [self = Handle(this), big] {
        if (!self || !self->damageData->AttackingPart) return;
        const CharacterControl& victim = self->control();
        const Vec3 part = self->damageData->AttackingPart->transform.Position();
        const Vec3 side = Normalized(victim.GroundOffsetTo(part));
        // A quarter unit from the victim towards the striking part, at the part's height: a victim
        // at (2, 0, 3), side (1, 0, 0) and height 1.2 give (2.25, 1.2, 3).
        const Vec3 place = victim.transform.Position() + side * 0.25f + kUp * part.y;
        big ? EffectManager::Instance->SpawnBigHitEfx(place) : EffectManager::Instance->SpawnHitEfx(place);
    });
    const bool byPlayer = info.Attacker && info.Attacker->Playable;
    if (!info.isSpecial && byPlayer) SoundManager::Play(OneOf("PunchHit", 6));
    // Once for a blow that sweeps up a crowd, and only where the player is in it, or a brawl would never keep still.
    if (big && (control().Playable || (byPlayer && info.CurrentHits == 0))) {
        SoundManager::Play("BigBlowBoom");
        CameraShake::BigBlow();
    }
}

void DamageDetector::ConsiderStrikingBack() {
    CharacterControl& victim = control();
    const Handle<CharacterControl> attacker = damageData->Attacker;
    if (!attacker || victim.Playable || victim.aiProgress->target.Get() == &attacker->object) return;
    // The victim's own rate applies only against the player. Between rivals it is an even chance.
    const float rate = attacker->Playable ? victim.aiData->strikeBackRate : 0.5f;
    if (GameRandom().Value() < rate) victim.aiProgress->ChangeTarget(attacker);
}

void DamageDetector::React() {
    CharacterControl& victim = control();
    if (!victim.Playable) victim.ResetAllAttack(0.05f);
    victim.Speed = 0;
    const Attack& attack = *damageData->Attack;
    // Knockdown is tested first, so an attack with both flags plays only the knockdown. It also
    // ends the victim's combo, which the lighter reactions leave alone.
    if (attack.isKnockdown) {
        victim.comboCount = 0;
        victim.SetTrigger(TransitionParameter::Knockdown);
        DropWeapon();
        victim.AddForce(true);
        return PlayIfPlayer("PlayerKnockDown");
    }
    victim.SetTrigger(attack.isKnockback ? TransitionParameter::Knockback : TransitionParameter::Hit);
    if (attack.isKnockback) DropWeapon();
    PlayIfPlayer(OneOf("PlayerHurt", 4));
}

void DamageDetector::Die(CharacterControl* killer) {
    CharacterControl& victim = control();
    // Each death ends at the same value, whatever the last blow left: 10 hit points less 50 gives
    // -40, then this.
    victim.SetCurrentHp(kDeadHp);
    (killer ? *killer : victim).DoKill(victim, !killer);
    victim.animationProgress->CurrentRunningAbilities.clear();
    victim.RAGDOLL_DATA()->RagdollTriggered = true;
    DropWeapon();
    PlayIfPlayer("PlayerDeath");
}

void DamageDetector::DeathByFallOut() {
    if (IsDead()) return;
    CharacterControl& victim = control();
    if (victim.Playable) DoSlowMotion(1);
    // Taken from the base, not from what is left: a fraction of 0.3 and a base of 500 cost 150.
    // Neither shield nor block is consulted.
    const float loss = DataManager::CoreConfig()->GetHpPercentLostOnFall() * victim.template_->BaseHp;
    victim.SetCurrentHp(victim.CurrentHp() - loss);
    if (IsDead()) {
        // Set before Die, which triggers the ragdoll.
        victim.RAGDOLL_DATA()->FellOut = true;
        return Die(nullptr);
    }
    // A fall that the player survives sounds like a death all the same.
    PlayIfPlayer("PlayerDeath");

    // Range leaves out its upper bound, so x and z are whole numbers from -4 to 4.
    respawnPosition = {GameRandom().Range(-4, 5), 2.5f, GameRandom().Range(-4, 5)};
    victim.Speed = 0;
    // Makes IsBlocked refuse attacks and hazards for as long as the flag stays set.
    victim.isKnockDown = true;
    victim.transform.SetPosition(respawnPosition);
    victim.SetTrigger(TransitionParameter::Falling);
    if (!victim.Playable) victim.aiProgress->ChangeTarget(nullptr);
}

void DamageDetector::DamageByEnviroiment(Vec3 position, float hpPercent, float force) {
    const GameState state = GameStateManager::CurrentState();
    if (state == GameState::WaitComplete || state == GameState::Complete || state == GameState::Idle) return;
    CharacterControl& victim = control();
    if (IsDead() || IsBlocked(nullptr) || victim.isShield) return;
    // hpPercent is a fraction: 0.25 of a base of 500 takes 125.
    victim.SetCurrentHp(victim.CurrentHp() - victim.template_->BaseHp * hpPercent);
    if (IsDead()) return Die(nullptr);

    victim.comboCount = 0;
    victim.SetTrigger(TransitionParameter::Knockdown);
    DropWeapon();
    victim.AddForce(position, 100, force * 200);
    PlayIfPlayer("PlayerKnockDown");
}

void DamageDetector::DropWeapon() {
    if (Weapon* weapon = control().HeldWeapon()) weapon->DropWeapon();
}

void DamageDetector::PlayIfPlayer(const std::string& sound) const {
    if (control().Playable) SoundManager::Play(sound);
}

void DamageDetector::DoSlowMotion(float duration) {
    // A blow that was already landing can kill in the first frame of a pause, which must hold.
    if (Time::Scale() == 0) return;
    // Only normal speed jumps to 0.2. If time is already slowed, the new tween starts from the
    // current scale, and the old one is killed so that two don't write it at once.
    if (Time::Scale() == 1) Time::SetScale(0.2f);
    Tweens::Kill(kSlowMotionTween);
    // Runs on real time, as otherwise the slowed clock would stretch the tween itself.
    Tweens::Value(&Scene::Current(), Time::Scale(), 1, duration, Time::SetScale)
        .SetEase(Ease::InCubic)
        .SetRealTime()
        .SetId(kSlowMotionTween);
}

void DamageDetector::DoTutorial() {
    const auto buffs = CharacterManager::UserUpdateData();
    if (!buffs) return;
    const float health = control().template_->HpPercent();
    if (health <= 0) HideBuffHints();
    // Bands are tested from the lowest up, so 275 of 500, or 0.55, reaches the damage hint. Above
    // 0.8 the hints are left as they are.
    if (health <= 0.2f) {
        ShowBuffHint(GameUIManager::BuffHealth(), buffs->buffHealthCount());
    } else if (health <= 0.4f) {
        ShowBuffHint(GameUIManager::BuffShield(), buffs->buffShieldCount());
    } else if (health <= 0.6f) {
        ShowBuffHint(GameUIManager::BuffDamage(), buffs->buffDamageCount());
    } else if (health <= 0.8f) {
        ShowBuffHint(GameUIManager::BuffWeapon(), buffs->buffWeaponCount());
    }
}

}  // namespace kb
