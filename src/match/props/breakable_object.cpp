/*
 * Gathers the colliders of fighters inside a prop's trigger and, once a frame, matches them
 * against the current attacks to decide whether the prop is struck. A strike goes through the
 * virtual TakeDamage, whose base version enters the prop in the attack's own target list, so the
 * same attack is turned away on later frames. The box and the tree add their own health and
 * breaking on top of that.
 */
#include "match/props/breakable_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighters/character_control.h"
#include "fighters/combat/attack.h"
#include "fighters/combat/attack_manager.h"
#include "fighters/combat/damage_data.h"
#include "fighters/lists.h"
#include "match/progress/game_statistics.h"
#include "match/props/break_manager.h"

namespace kb {
namespace {

constexpr float kBoxPush = 200;
constexpr int kCoinsInBox = 10;
constexpr float kTreeDamage = 10;

}  // namespace

void BreakableObject::BeforeFirstFrame() { damageData = std::make_shared<DamageData>(); }

void BreakableObject::WhenTriggerEntered(Collider& other) {
    const SceneObject& root = other.transform.Root().object;
    // A collider on the character's root object is skipped; colliders on the objects below it
    // count as body parts.
    if (&root == &other.object || !root.Get<CharacterControl>()) return;
    ListOnce(collidingBodyParts, other);
}

void BreakableObject::WhenTriggerLeft(Collider& other) { Unlist(collidingBodyParts, other); }

void BreakableObject::AfterFrame() {
    EraseEmpty(collidingBodyParts);
    if (collidingBodyParts.empty() || !AttackManager::Instance) return;
    const auto& attacks = AttackManager::CurrentAttacks();
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        AttackInfo* info = attacks[i].Get();
        if (!info || !CanBeHitBy(*info)) continue;
        if (SceneObject* part = StrikingPart(*info)) {
            damageData->SetData(info->Attacker, info->AttackAbility, nullptr, part);
            TakeDamage(*info);
        }
    }
}

bool BreakableObject::CanBeHitBy(const AttackInfo& info) const {
    // CurrentHitObjects belongs to the attack, not to the prop: the first prop struck raises it to
    // 1, and a second prop is then refused.
    return info.isRegisterd && !info.isFinished && info.CurrentHitObjects <= 0 && info.Attacker &&
           !IsListed(info.RegisteredTargets, object);
}

SceneObject* BreakableObject::StrikingPart(const AttackInfo& info) const {
    for (const auto& collider : collidingBodyParts) {
        for (const AttackPartType part : info.AttackParts) {
            if (IsListed(info.Attacker->GetAttackingPart(part), collider->object)) return &collider->object;
        }
    }
    return nullptr;
}

void BreakableObject::TakeDamage(AttackInfo& info) {
    ListOnce(info.RegisteredTargets, object);
    ++info.CurrentHitObjects;
}

void BreakableBox::BeforeFirstFrame() {
    BreakableObject::BeforeFirstFrame();
    rigi = object.Get<RigidBody>();
    breaker = object.GetInParent<BreakManager>();
}

void BreakableBox::TakeDamage(AttackInfo& info) {
    // Returns before the base call, so a box that is already broken does not use up the attack's
    // hit.
    if (health <= 0 || !info.Attacker) return;
    BreakableObject::TakeDamage(info);
    const Transform& attacker = info.Attacker->transform;
    // With health 3, two blows push the box and the third breaks it.
    if (--health <= 0) {
        if (breaker) breaker->Break(attacker.Position(), -1, 5, 5, 2.5f, true);
        return GetBonus(*info.Attacker);
    }
    const bool isBlast = info.AttackAbility && (info.AttackAbility->isSuperWeapon || info.AttackAbility->isPowerUp);
    // Height is dropped before normalising, so a blast pushes level and kUp adds the lift.
    const Vec3 away = Normalized((transform.Position() - attacker.Position()) * Vec3(1, 0, 1));
    if (rigi) rigi->AddForce(((isBlast ? away : attacker.Forward()) + kUp) * kBoxPush);
}

void BreakableBox::GetBonus(const CharacterControl& control) const {
    // coin is only a switch: 1 and 50 both pay kCoinsInBox.
    if (coin > 0 && control.Playable) GameStatistics::coinEarn += kCoinsInBox;
}

void BreakableTree::TakeDamage(AttackInfo& info) {
    BreakableObject::TakeDamage(info);
    if (IsDead()) return;
    hp -= kTreeDamage;
    // True only on the blow that crosses zero: hp 25 goes to 15, 5 and -5, and the third blow
    // hides the parts.
    if (!IsDead()) return;
    middlePart->SetActive(false);
    topPart->SetActive(false);
    blockCollider->SetEnabled(false);
}

}  // namespace kb
