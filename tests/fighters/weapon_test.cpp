/*
 * Checks weapons from being picked up to breaking: blows at full range, throws, catalog values,
 * purchases, drops and the health item. Arm lays a weapon under a fighter and waits for the armed
 * stance, and Strike then plays one whole attack. Weapons and pieces that are expected to vanish
 * are held by handles, which turn false once the object is destroyed, so waiting for the end of a
 * weapon means waiting for its handle. Catalog rows are read or changed before a weapon is made
 * from them.
 */
#include "content/weapons/weapons.h"
#include "data/catalogs.h"
#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighters/combat/attack_info.h"
#include "fighters/fight_fixture.h"
#include "fighters/weapons/interactable_object.h"
#include "foundation/layers.h"
#include "foundation/records/record_json.h"
#include "match/props/break_manager.h"

namespace kb {
namespace {

using Weapons = FightTest;

TEST_F(Weapons, EveryMeleeWeaponHitsAtFullRangeAndShattersWithItsSpecialAttack) {
    for (const std::string& id : WeaponIds(WeaponType::Melee)) {
        SCOPED_TRACE(id);
        auto& fighter = Dummy({}, kForward);
        const Handle<Weapon> weapon = Arm(fighter, id);
        // Taken while the weapon still exists, since the pieces outlast it and are checked after
        // it has gone.
        const Handle<BreakManager> pieces = weapon->breaker;
        // The range is read after arming, so the dummy stands at the full reach of this weapon.
        auto& dummy = Dummy(kForward * fighter.AttackRange);
        Strike(fighter);
        // Base damage is 10, so a factor of 1.5 would leave 85.
        EXPECT_FLOAT_EQ(dummy.CurrentHp(), 100 - 10 * weapon->damageExtend);

        // A combo count at the weapon's maximum turns the next strike into the special attack,
        // without playing the blows before it.
        fighter.comboCount = weapon->maxAttackCount;
        Strike(fighter);
        EXPECT_TRUE(dummy.isKnockDown);
        EXPECT_FALSE(weapon);
        EXPECT_EQ(StateOf(fighter), "Stand");
        for (const auto& piece : pieces->breakObjs) EXPECT_TRUE(piece->isBreaking);
        EXPECT_TRUE(RunUntil([&] { return !pieces; }));
        // Both fighters go before the next weapon, which is tried on the same spot.
        fighter.object.Destroy();
        dummy.object.Destroy();
    }
}

TEST_F(Weapons, AThrowKnocksDownOneFighterAndTheLastThrowBreaksTheWeapon) {
    auto& player = Player();
    auto& first = Dummy(kForward * 2.0f);
    auto& second = Dummy(kForward * 3.5f);
    const Handle<Weapon> bottle = Arm(player, "bottle");
    // With a maximum of 1 the first throw leaves the bottle lying free, and the second breaks it.
    bottle->throwCountMax = 1;
    Strike(player);
    ASSERT_TRUE(RunUntil([&] { return bottle->IsFree(); }));
    EXPECT_EQ(first.CurrentHp(), 90);
    EXPECT_TRUE(first.isKnockDown);
    // The second fighter stands 1.5 behind the first in the same line, so a throw that went on
    // through the first would have hurt it.
    EXPECT_EQ(second.CurrentHp(), 100);
    EXPECT_TRUE(scene->FindAll<AttackInfo>().empty()) << "the record of the hit is recycled";

    first.object.Destroy();
    // Handed over directly, because the bottle lies wherever the first throw left it.
    bottle->PickUp(player);
    RunUntilIn(player, "StandThrow");
    Strike(player);
    EXPECT_TRUE(RunUntil([&] { return !bottle; }));
    EXPECT_EQ(second.CurrentHp(), 90);
}

TEST_F(Weapons, AThrowStillHitsWhenItsThrowerHasGoneAndAMissLeavesTheArena) {
    auto& thrower = Dummy({}, kForward);
    auto& dummy = Dummy(kForward * 7.0f);
    const Handle<Weapon> brick = Arm(thrower, "brick");
    thrower.Attack = true;
    ASSERT_TRUE(RunUntil([&] { return brick->IsThrown; }));
    // The thrower goes while the brick is in the air, so the hit must not need it any more.
    thrower.object.Destroy();
    RunFrames(2);
    EXPECT_FALSE(brick->IsFree()) << "nobody fetches a weapon in flight";
    EXPECT_TRUE(RunUntil([&] { return dummy.CurrentHp() < 100; }));

    // Thrown outwards from x = 5 with nobody in its way, the pin passes the floor's edge at 8 and
    // is destroyed.
    auto& other = Dummy(kRight * 5.0f, kRight);
    const Handle<Weapon> pin = Arm(other, "pin");
    Strike(other);
    EXPECT_TRUE(RunUntil([&] { return !pin; }));
}

TEST_F(Weapons, AThrownWeaponFliesAtTheSpeedOfItsCatalogRow) {
    for (const std::string& id : WeaponIds(WeaponType::Throw)) {
        SCOPED_TRACE(id);
        WeaponTuningRow& row = DataManager::WeaponDatas()->GetById(id)->tuning;
        const float speed = row.Values().flightSpeed + 3;  // A speed that no code holds.
        // Doubled braces stand for single ones, so a speed of 12 is written as {"flightSpeed":
        // 12}. This has to come before the weapon is made, or it would not show in its flight.
        RecordJson::Read(fmt::format(R"({{"flightSpeed": {}}})", speed), ValueRef::To(row));
        auto& thrower = Dummy({}, kForward);
        const Handle<Weapon> weapon = Arm(thrower, id);
        thrower.Attack = true;
        ASSERT_TRUE(RunUntil([&] { return weapon->IsThrown; }));
        const Vec3 from = weapon->transform.Position();
        RunSeconds(0.5f);
        // A weapon that had already landed or hit something would make the distance below
        // meaningless.
        ASSERT_TRUE(weapon->IsThrown);
        // At a speed of 12 the weapon covers 6 in half a second, give or take 0.24.
        const float step = speed * 0.02f;  // One physics step more or less.
        EXPECT_NEAR(glm::distance(weapon->transform.Position(), from), speed * 0.5f, step);
        thrower.object.Destroy();
        weapon->object.Destroy();
        RunFrames();
    }
}

TEST_F(Weapons, WhatARowLeavesOutIsTakenFromTheDefaultRow) {
    const WeaponTuningRow& row = DataManager::WeaponDatas()->GetById("brick")->tuning;
    // Makes sure that the row really leaves these fields out; if it gave them, the comparisons
    // would not test the defaults.
    ASSERT_FALSE(row.Gives("flightSpeed") || row.Gives("throwCountMax") || row.Gives("ThrowOffset"));
    const WeaponTuning defaults;
    const Weapon& brick = Lay("brick", {});
    EXPECT_EQ(brick.flightSpeed, defaults.flightSpeed);
    EXPECT_EQ(brick.throwCountMax, defaults.throwCountMax);
    EXPECT_EQ(brick.ThrowOffset, defaults.ThrowOffset);

    // The opposite case: a row that does give a speed must override the default.
    ASSERT_TRUE(DataManager::WeaponDatas()->GetById("bottle")->tuning.Gives("flightSpeed"));
    EXPECT_NE(Lay("bottle", kRight).flightSpeed, defaults.flightSpeed);
}

TEST_F(Weapons, TheDefaultRowPassesTheChecksOfItsOwnFields) {
    for (const TuningField& field : WeaponTuningFields()) EXPECT_TRUE(field.Holds(WeaponTuning{})) << field.name;
}

TEST_F(Weapons, ABoughtWeaponWaitsForItsBuyer) {
    auto& player = Player();
    Weapon& old = Arm(player, "pan");
    auto& bystander = Dummy(kRight * 5.0f);
    // Laid right at the bystander's feet, where a free weapon would be picked up. It must wait for
    // the player, 5 away, who lets go of the pan to take it.
    Weapon& bought = Lay("bat", bystander.transform.Position());
    player.BuffWeapon(bought);
    ASSERT_TRUE(RunUntil([&] { return bool(bought.Owner); }));
    EXPECT_EQ(player.HeldWeapon(), &bought);
    EXPECT_EQ(bystander.HeldWeapon(), nullptr);
    EXPECT_TRUE(old.IsFree());
}

TEST_F(Weapons, ABoughtWeaponLiesFreeWhenItsBuyerHasDied) {
    auto& player = Player();
    Arm(player, "pan");
    Weapon& bought = Lay("bat", kRight * 5.0f);
    player.BuffWeapon(bought);
    // A few frames let the purchase get under way, so that death interrupts it.
    RunFrames(5);
    // Cleared first, so that the blow can kill.
    player.isImmortal = false;
    Kill(player);
    EXPECT_TRUE(RunUntil([&] { return bought.IsFree(); }));
    EXPECT_EQ(player.HeldWeapon(), nullptr);
}

TEST_F(Weapons, AWeaponThatLandsAtAFightersFeetIsPickedUp) {
    auto& dummy = Dummy();
    Weapon& weapon = Lay("bat", kForward);
    weapon.DropWeapon();
    // The push upwards makes the bat rise and come down again, so it is the landing that offers it
    // to the fighter.
    weapon.rigid->SetVelocity(kUp);
    EXPECT_TRUE(RunUntilIn(dummy, "StandMelee"));
}

TEST_F(Weapons, ADropEndsOnALedgeOrWithTheWeapon) {
    int drops = 0;
    Weapon& doomed = Lay("pan", {});
    doomed.DropWeapon([&] { ++drops; });
    RunFrames(5);
    // The drop is cut short by the weapon's end. Its callback must still run, and just once, so
    // that whoever waits for it is not left waiting.
    doomed.DestroyWeapon(true);
    RunFrames(2);
    EXPECT_EQ(drops, 1);

    SceneObject& ledge = SceneObject::Create("Ledge");
    ledge.SetLayer(Layers::Ground);
    // One high and centred on zero, so its top is at 0.5. The bat starts at 1.2 and must come to
    // rest above that, not on the arena's floor at 0.
    ledge.Add<BoxCollider>(Vec3{12, 1, 12});
    Weapon& perched = Lay("bat", kUp);
    perched.DropWeapon([&] { ++drops; });
    ASSERT_TRUE(RunUntil([&] { return perched.IsFree(); }));
    EXPECT_GT(perched.transform.Position().y, 0.5f);
    EXPECT_EQ(drops, 2);
}

TEST_F(Weapons, AHealthItemHealsOnlyTheStandingAndOnlyOnce) {
    auto& dummy = Dummy();
    dummy.SetCurrentHp(10);
    dummy.isKnockDown = true;
    const Handle<ItemHealthObject> item = HealthItemTemplate().Make(kForward, {}).Get<ItemHealthObject>();
    // Read now, since the item is gone by the time the sum is checked.
    const float healing = item->healing;
    RunSeconds(1);
    EXPECT_FALSE(item->interacted);

    dummy.isKnockDown = false;
    EXPECT_TRUE(RunUntil([&] { return !item; })) << "getting up on it takes it";
    // The healing is a share of the full 100: 0.5 would take the fighter from 10 to 60. A second
    // helping would break the equality.
    EXPECT_FLOAT_EQ(dummy.CurrentHp(), 10 + 100 * healing);
}

}  // namespace
}  // namespace kb
