/*
 * Stages short fights and checks the health, states and positions they end in. A test places
 * fighters, sets fields such as comboCount and Attack in place of real play, and steps frames
 * until a state is reached or a time has passed. A dummy starts with 100 hit points, an ordinary
 * blow takes 10, and a comboCount of 5 turns the next attack into a super punch. Several tests
 * first write the shared configuration, because the outcome of a fall or a hit depends on it.
 */
#include <gmock/gmock.h>

#include "audio/sound_manager.h"
#include "content/match/camera_rig.h"
#include "data/data_manager.h"
#include "engine/anim/constraints.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/sound/audio_source.h"
#include "fighters/behaviours/animation_progress.h"
#include "fighters/body/ragdoll.h"
#include "fighters/combat/attack_manager.h"
#include "fighters/fight_fixture.h"
#include "match/camera/camera_shake.h"
#include "match/effect_manager.h"
#include "match/input_manager.h"

namespace kb {
namespace {

using testing::ElementsAre;
using Combat = FightTest;

TEST_F(Combat, APunchLandsOnceAndEarnsStarProgress) {
    auto& player = Player();
    auto& dummy = Dummy(kForward * 1.15f);
    // The fist may touch the dummy over several frames of one swing. Health of 90, not 80 or less,
    // shows that a swing hurts a victim once.
    Strike(player);
    EXPECT_EQ(dummy.CurrentHp(), 90);
    EXPECT_EQ(dummy.lastAttackerData, player.USER_DATA());
    EXPECT_EQ(player.comboCount, 1);
    EXPECT_FLOAT_EQ(player.CurrentStar(), DataManager::CoreConfig()->expPerHit);
}

// Yellow and gold are the player's: its ring, its arrow and its outline seen through others. A rival's power-up or a
// blow in them would be taken for the player.
TEST_F(Combat, NoEffectWearsThePlayersColours) {
    // Works out the hue in degrees and takes 35 to 65 as yellow. Gold at (1, 0.84, 0) gives 60 *
    // 0.84, about 50, and matches; pure red gives 0 and pure green 120. Faint, dark and greyish
    // colours are turned away first, which also keeps the hue from dividing by zero when the three
    // channels are equal.
    const auto isPlayersYellow = [](Color color) {
        const float most = std::max({color.r, color.g, color.b}), least = std::min({color.r, color.g, color.b});
        if (color.a < 0.1f || most < 0.5f || (most - least) / most < 0.35f || color.b == most) return false;
        const float hue =
            60 * (color.r == most ? (color.g - color.b) / (most - least) : 2 + (color.b - color.r) / (most - least));
        return hue >= 35 && hue <= 65;
    };
    auto& player = Player();
    RunFrames(2);
    // Shows that the test does recognise the player's own colour, without which the checks below
    // would prove little. Alpha is set to 1 so that a see-through outline is not turned away as
    // too faint.
    EXPECT_TRUE(isPlayersYellow(player.object.GetInChildren<MeshRenderer>()->seenThrough.WithAlpha(1)));

    const EffectManager& effects = *EffectManager::Instance;
    for (const Template* effect : {&effects.hitEfx, &effects.bigHitEfx, &effects.superPunchEfx, &effects.superWeaponEfx,
                                   &effects.superPowerEfx, &effects.upgradeEfx, &effects.healingEfx, &effects.powerEfx,
                                   &effects.confettiBlastEfx, &effects.confettiDirectorEfx, &effects.shieldEfx}) {
        std::vector<Color> colors;
        for (const auto* particles : effect->Specimen().GetAllInChildren<ParticleSystem>(true)) {
            colors.insert(colors.end(), particles->startColors.begin(), particles->startColors.end());
            for (const auto& key : particles->colorOverLife.colorKeys) colors.push_back(key.color);
        }
        for (const auto* renderer : effect->Specimen().GetAllInChildren<MeshRenderer>(true)) {
            colors.push_back(renderer->sharedMaterial->color);
        }
        // An effect that yields no colours would pass the loop below unchecked.
        EXPECT_FALSE(colors.empty()) << effect->Name();
        for (const Color color : colors) {
            EXPECT_FALSE(isPlayersYellow(color))
                << effect->Name() << fmt::format(" has {} {} {}", color.r, color.g, color.b);
        }
    }

    // A rival powers up beside the player, on grass.
    BuildSun();
    SceneObject::Create("Lawn").Add<MeshRenderer>(MeshBuilder().Disc(8).Paint(Color::Hex(0x8FD45C)).Build());
    Transform& eye = Spawn<Camera>().transform;
    eye.SetPosition({0, 4.5f, -5.5f});
    eye.LookAt({1.2f, 0, 0.4f});
    Rival({2.4f, 0, 0}).BuffDamage();
    RunSeconds(0.15f);
    Photograph("rival_power_up");
}

TEST_F(Combat, OnlyTheHandHits) {
    auto& attacker = Dummy({}, kForward);
    auto& behind = Dummy(kForward * -0.9f);
    auto& ahead = Dummy(kForward * 1.1f);
    // With the colliders of both hands off, a rival well within reach is unhurt. Damage comes from
    // the hand touching the victim, not from distance or facing.
    for (const auto& hand : {attacker.LeftHand_Attack[0], attacker.RightHand_Attack[0]})
        hand->Get<Collider>()->SetEnabled(false);
    attacker.comboCount = 3;
    Strike(attacker);
    EXPECT_EQ(ahead.CurrentHp(), 100);
    EXPECT_EQ(behind.CurrentHp(), 100);
    EXPECT_EQ(attacker.comboCount, 0) << "a miss ends the combo";
}

TEST_F(Combat, TappingChainsIntoAKickThatKnocksBack) {
    auto& player = Player();
    auto& dummy = Dummy(kForward * 0.9f);
    const auto states = StatesUntil(player, "Kick", [] { InputManager::OnTapHandle.Raise(); });
    // The chain may open with either punch, so both sequences are accepted.
    EXPECT_THAT(states, testing::AnyOf(ElementsAre("Jab", "Cross", "Kick"), ElementsAre("Cross", "Kick")));
    ASSERT_TRUE(RunUntilIn(dummy, "Knockback"));
    const float from = dummy.transform.Position().z;
    RunUntilIn(dummy, "Stand");
    EXPECT_GT(dummy.transform.Position().z, from + 0.8f);
    // Each state passed through is one blow of 10: three leave 70, two leave 80.
    EXPECT_EQ(dummy.CurrentHp(), 100 - 10 * states.size());
}

TEST_F(Combat, ASuperPunchKnocksDownAndTheVictimGetsUp) {
    // The pair starts well back, so that the throw of more than 3 ends inside the ring. The same
    // blow struck from 6 and 7 ahead of the centre carries the victim over the edge in the
    // ring-out test.
    auto& player = Player(kForward * -6.0f);
    auto& dummy = Dummy(kForward * -5.0f);
    player.comboCount = 5;
    player.Attack = true;
    ASSERT_TRUE(RunUntilIn(player, "SuperPunch"));
    float highest = 0;
    // Height is sampled on the way, since the victim is back on the ground by the time the states
    // have been collected.
    const auto states = StatesUntil(dummy, "Stand", [&] { highest = std::max(highest, dummy.transform.Position().y); });
    EXPECT_THAT(states, ElementsAre("DownRise", "DownFall", "DownLie", "GetUp", "Stand"));
    EXPECT_GT(highest, 0.6f);
    EXPECT_GT(dummy.transform.Position().z, -2);
    EXPECT_FALSE(dummy.isKnockDown);
    EXPECT_EQ(player.comboCount, 0);
}

TEST_F(Combat, OnlyABigBlowLandsWithABigFlashAndJoltsTheCameraWhenThePlayerIsInIt) {
    auto& shake = Spawn<CameraShake>();
    // The shake acts through the constraint's rotationOffset, so it is given one before the first
    // blow, and that offset is what the test reads.
    shake.lookAt = shake.object.Add<LookAtConstraint>();
    struct Seen {
        bool hit = false, bigHit = false, shake = false;
    };
    // Strikes one blow and notes which effects appear at any time until they are gone. The flags
    // are only ever raised, because a flash can vanish before the shake ends.
    const auto watch = [&](CharacterControl& attacker, const CharacterControl& victim, int combo) {
        Seen seen;
        const float hp = victim.CurrentHp();
        attacker.comboCount = combo;
        attacker.Attack = true;
        RunUntil([&] {
            seen.hit |= scene->FindObject("Hit (copy)") != nullptr;
            seen.bigHit |= scene->FindObject("BigHit (copy)") != nullptr;
            seen.shake |= shake.IsShaking() && shake.lookAt->rotationOffset != Vec3{};
            const bool over =
                !scene->FindObject("Hit (copy)") && !scene->FindObject("BigHit (copy)") && !shake.IsShaking();
            // Being over is not enough by itself, as nothing is showing before the blow lands
            // either. Waiting for the flashes to go also keeps them out of the next call's count.
            return victim.CurrentHp() < hp && (seen.hit || seen.bigHit) && over;
        });
        EXPECT_EQ(shake.lookAt->rotationOffset, Vec3{}) << "a shake ends at rest";
        return seen;
    };
    auto& player = Player();
    auto& rival = Dummy(kForward * 1.15f);
    // The second pair stands 4 to the side, away from the first, and the player has no part in its
    // blow. The big flash is expected there, but no shake.
    auto& bystander = Dummy(kRight * 4.0f, kForward);
    auto& other = Dummy(kRight * 4.0f + kForward * 1.15f);

    const Seen jab = watch(player, rival, 0);
    EXPECT_TRUE(jab.hit && !jab.bigHit && !jab.shake);
    RunSeconds(4);
    const Seen super = watch(player, rival, 5);
    EXPECT_TRUE(!super.hit && super.bigHit && super.shake);
    RunSeconds(4);
    const Seen elsewhere = watch(bystander, other, 5);
    EXPECT_TRUE(elsewhere.bigHit && !elsewhere.shake) << "rivals' blows jolt nobody";
}

TEST_F(Combat, GuardsKeepHitPoints) {
    auto& player = Player();
    auto& dummy = Dummy();
    // The guards are raised one at a time and lowered again before the next, so each has to stop a
    // blow without help from the others.
    for (bool* guard : {&dummy.isDamageBlocked, &dummy.isImmortal, &dummy.isShield}) {
        *guard = true;
        Strike(player);
        *guard = false;
        EXPECT_EQ(dummy.CurrentHp(), 100);
    }
    dummy.isDamageBlocked = true;
    player.comboCount = 5;
    Strike(player);
    EXPECT_EQ(dummy.CurrentHp(), 90) << "a special attack breaks a block";
}

TEST_F(Combat, BeingHitCancelsTheVictimsOwnAttack) {
    auto& player = Player();
    auto& dummy = Dummy();
    player.Attack = true;
    // The player's five frames of lead decide who lands first. The dummy's swing has begun by
    // then, and the player's full health shows that it was called off.
    RunFrames(5);
    dummy.Attack = true;
    RunSeconds(1);
    EXPECT_EQ(dummy.CurrentHp(), 90);
    EXPECT_EQ(player.CurrentHp(), 100);
    // A cancelled attack that stayed unfinished in the list could still land later.
    for (const auto& info : AttackManager::CurrentAttacks()) EXPECT_TRUE(info->isFinished);
}

TEST_F(Combat, TheDeadFallAsRagdollsInSlowMotion) {
    auto& player = Player();
    auto& dummy = Dummy();
    std::vector<std::shared_ptr<FakeUserData>> reported;
    CharacterControl::OnCharacterDead.Subscribe(&player, [&](auto victim, auto killer) {
        reported = {victim, killer};
    });
    // Less than the 10 an ordinary blow takes, so one punch kills.
    dummy.SetCurrentHp(5);
    player.Attack = true;
    ASSERT_TRUE(RunUntil([&] { return dummy.IsDead(); }));
    EXPECT_THAT(reported, ElementsAre(dummy.USER_DATA(), player.USER_DATA()));
    EXPECT_EQ(player.USER_DATA()->kill, 1);
    EXPECT_NEAR(Time::Scale(), 0.2f, 0.01f);

    // Long enough for the slow motion to hand back normal speed and for the body to come to rest
    // before its parts are measured.
    RunSeconds(5);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_EQ(dummy.RAGDOLL_DATA()->BodyParts.size(), 11u);
    for (const auto& part : dummy.RAGDOLL_DATA()->BodyParts) {
        EXPECT_THAT(part->transform.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f))) << part->Name();
        // The parts must lie beyond where the dummy stood, so the body is carried along by the
        // blow and does not just drop on the spot.
        EXPECT_GT(part->transform.Position().z, 1.5f) << part->Name();
    }
    for (const Joint* joint : dummy.object.GetAllInChildren<Joint>()) EXPECT_LT(joint->Gap(), 0.05f);
}

TEST_F(Combat, AKillDuringAPauseDoesNotStartTheClock) {
    auto& player = Player();
    // In the ragdoll test a death slows the clock to 0.2 and later returns it to 1. Either step
    // taken here would set a paused game going.
    Time::SetScale(0);
    player.damageDetector->DeathByFallOut();
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Combat, AFallSoundsThePlayersDeathOnceWhetherOrNotItKills) {
    const SoundManager& sounds = Spawn<SoundManager>();
    const auto sounding = [&] {
        const auto players = sounds.object.GetAllInChildren<AudioSource>();
        return std::ranges::count_if(players, [](const AudioSource* player) { return player->IsPlaying(); });
    };
    // A quarter of the health leaves the player alive and the whole of it kills, so the sound is
    // checked on both paths.
    for (const float share : {0.25f, 1.0f}) {
        SCOPED_TRACE(share);
        DataManager::GameConfig()->hpPercentLostOnFall = share;
        auto& player = Player();
        // No frame runs between the two counts, so the difference is just what the fall itself
        // started. A count of 2 would mean that the fall and the death had each played it.
        const auto before = sounding();
        player.damageDetector->DeathByFallOut();
        EXPECT_EQ(player.IsDead(), share == 1);
        EXPECT_EQ(sounding() - before, 1);
        RunSeconds(3);
    }
}

TEST_F(Combat, ARingOutIsCreditedToTheLastAttacker) {
    // Makes the fall itself deadly. The super punch leaves the victim with health to spare, so the
    // kill has to be credited through the fall to whoever struck last.
    DataManager::GameConfig()->hpPercentLostOnFall = 1;
    auto& player = Player(kForward * 6.0f);
    auto& dummy = Dummy(kForward * 7.0f);
    player.comboCount = 5;
    player.Attack = true;
    ASSERT_TRUE(RunUntil([&] { return dummy.IsDead(); }));
    EXPECT_LT(dummy.transform.Position().y, -0.5f);
    EXPECT_EQ(player.USER_DATA()->kill, 1);
}

TEST_F(Combat, AFallThatDoesNotKillDropsTheFighterBackIn) {
    DataManager::GameConfig()->hpPercentLostOnFall = 0.25f;
    // Already outside the ring, so it starts by falling. The fall costs a quarter of 100, which
    // leaves 75.
    auto& dummy = Dummy(kForward * 9.0f);
    EXPECT_THAT(StatesUntil(dummy, "Stand"), ElementsAre("Falling", "DownLie", "GetUp", "Stand"));
    EXPECT_EQ(dummy.CurrentHp(), 75);
    EXPECT_NEAR(dummy.transform.Position().y, 0, 0.05f);
}

TEST_F(Combat, AHazardThrowsAFighterAwayAndDisarmsIt) {
    auto& dummy = Dummy();
    Arm(dummy, "pan");
    // The first blast takes 30 and knocks the fighter down. The second finds it down and takes
    // nothing, so 70 is left and not 40.
    for (int blast = 0; blast < 2; ++blast) dummy.damageDetector->DamageByEnviroiment({}, 0.3f, 1);
    ASSERT_TRUE(RunUntilIn(dummy, "DownLie"));
    EXPECT_FLOAT_EQ(dummy.CurrentHp(), 70) << "a fighter that is down is not hurt again";
    EXPECT_GT(dummy.transform.Position().z, 2);
    EXPECT_EQ(dummy.HeldWeapon(), nullptr);
}

TEST_F(Combat, ARivalTurnsOnThePlayerAsOftenAsItsTemperSays) {
    auto& player = Player();
    auto& dummy = Dummy(kForward * 0.8f);
    // Rates of 0 and 1 take chance out of it. The 0 comes first because a target picked at 1 could
    // still be set when the next round looks for none.
    for (const float rate : {0.0f, 1.0f}) {
        dummy.aiData->strikeBackRate = rate;
        Strike(player);
        EXPECT_EQ(dummy.aiProgress->ccTarget.Get(), rate > 0 ? &player : nullptr);
    }
}

TEST_F(Combat, TheDeadAreNotHealed) {
    // Generous healing on both routes, so that any of it reaching the dead would show.
    DataManager::CoreConfig()->hpRegenPerStar = 50;
    auto& dummy = Dummy();
    Kill(dummy);
    dummy.BuffHeal(50);
    EXPECT_TRUE(dummy.IsDead());
    EXPECT_EQ(dummy.USER_DATA()->kill, 0);
}

TEST_F(Combat, APowerUpBlastsTheNeighboursAndAShieldRunsOut) {
    auto& player = Player();
    // One neighbour on each side shows that the blast pushes away from the player and not in one
    // fixed direction.
    auto& left = Dummy(-kRight, kRight);
    auto& right = Dummy(kRight, -kRight);
    player.BuffShield();
    ASSERT_TRUE(RunUntilIn(left, "DownLie"));
    EXPECT_LT(left.transform.Position().x, -2.5f);
    EXPECT_GT(right.transform.Position().x, 2.5f);
    EXPECT_TRUE(player.isShield);
    // The wait for the neighbour to land has already used part of the shield's time, so by the end
    // more than the whole of it has passed.
    RunSeconds(DataManager::CoreConfig()->shieldTime);
    EXPECT_FALSE(player.isShield || player.isImmortal);
}

TEST_F(Combat, ARivalSpendsEachGrantedPowerUpOnceWhenItNeedsIt) {
    auto& rival = Dummy();
    rival.aiProgress->isBuffDamage = rival.aiProgress->isBuffShield = rival.aiProgress->isBuffHealth = true;
    // Two frames give the rival time to notice its health and answer. At 50 it spends the shield
    // and stays at 50; at 20 it spends the heal and returns to 100; at 20 again there is no heal
    // left and it stays there.
    const auto healthAfterFallingTo = [&](float health) {
        rival.SetCurrentHp(health);
        RunFrames(2);
        return rival.CurrentHp();
    };
    EXPECT_EQ(healthAfterFallingTo(50), 50);
    EXPECT_TRUE(rival.isShield);
    EXPECT_EQ(healthAfterFallingTo(20), 100);
    EXPECT_EQ(healthAfterFallingTo(20), 20);
    EXPECT_TRUE(rival.aiProgress->isBuffDamage) << "it waits for a crowd";
}

TEST_F(Combat, RegisteringForTheNextMatchTakesAwayWeaponsAndPowerUps) {
    auto& player = Player();
    // A handle turns false once its object is destroyed, so it can be asked about the weapon after
    // the fighter has let go of it.
    const Handle<Weapon> weapon = Arm(player, "bat");
    player.BuffDamage();
    // Powered up twice on purpose: a reset that removes one glow would leave the other on the
    // hand.
    player.BuffDamage();
    player.BuffShield();
    player.RegisterCharacter(player.USER_DATA());
    RunFrames(3);
    EXPECT_FALSE(weapon);
    EXPECT_FALSE(player.isShield || player.isImmortal);
    EXPECT_EQ(StateOf(player), "Stand");
    EXPECT_EQ(player.LeftHand_Attack[0]->transform.Child(0).ChildCount(), 0) << "no glow is left on the hand";
}

TEST_F(Combat, StarsRaiseDamageUpToTheirLimit) {
    auto& player = Player();
    std::vector<std::pair<float, bool>> raised;
    player.OnStarChanged.Subscribe(&player, [&](float star, bool max) { raised.emplace_back(star, max); });
    for (const float star : {2.5f, 2.5f, 11.0f, 11.5f}) player.SetCurrentStar(star);
    // Setting 2.5 again raises nothing. 11.5 is held to 11 and is raised although the value has
    // not changed, this time with the flag that says the limit is reached. 11 itself arrives
    // without that flag.
    EXPECT_THAT(raised, ElementsAre(std::pair(2.5f, false), std::pair(11.0f, false), std::pair(11.0f, true)));
    // Stars add to a base of 10: at 0.1 per star, 11 stars would give 21.
    EXPECT_FLOAT_EQ(player.Damage(), 10 * (11 * DataManager::CoreConfig()->damageScalePerStar + 1));
}

}  // namespace
}  // namespace kb
