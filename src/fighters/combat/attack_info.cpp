/*
 * Carries an attack record through its life: reset when taken for an attack, armed with that
 * attack's limits, checked against each possible victim, then finished and recycled.
 */
#include "fighters/combat/attack_info.h"

#include "fighters/character_control.h"
#include "fighters/combat/attack.h"
#include "fighters/lists.h"
#include "foundation/object_pool.h"

namespace kb {

void AttackInfo::ResetInfo(std::shared_ptr<Attack> attack, CharacterControl* attacker) {
    // MaxHits, AttackParts and Damage keep old values here, which is harmless to AttackIsValid
    // because an unarmed record is refused.
    isRegisterd = isFinished = isSpecial = false;
    Attacker = attacker;
    AttackAbility = std::move(attack);
    CurrentHits = CurrentHitObjects = 0;
    RegisteredTargets.clear();
}

void AttackInfo::Register(std::shared_ptr<Attack> attack) {
    isRegisterd = true;
    TakeLimitsOf(std::move(attack));
}

void AttackInfo::CopyInfo(std::shared_ptr<Attack> attack, CharacterControl* attacker) {
    Attacker = attacker;
    TakeLimitsOf(std::move(attack));
}

void AttackInfo::TakeLimitsOf(std::shared_ptr<Attack> attack) {
    AttackParts = attack->AttackParts;
    MaxHits = attack->MaxHits;
    CurrentHits = CurrentHitObjects = 0;
    // Moved last, since the lines above still read through the pointer.
    AttackAbility = std::move(attack);
}

bool AttackInfo::AttackIsValid(const CharacterControl& control) const {
    // With MaxHits 2, counts of 0 and 1 pass and 2 is refused. A fighter already in
    // RegisteredTargets can't be hit again.
    return isRegisterd && !isFinished && CurrentHits < MaxHits && Attacker.Get() != &control &&
           !IsListed(RegisteredTargets, control.object);
}

void AttackInfo::Finish() {
    isFinished = true;
    ObjectPoolExtensions::Recycle(object);
}

}  // namespace kb
