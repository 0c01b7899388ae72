/*
 * Plays through the arena's weapons, health items, breakable props, crates and grounds. Most tests
 * first empty the match of rivals, so that nobody else picks up a weapon or strikes a prop. They
 * then change the arena by hand, let time pass and count what is there. Blows are made by
 * registering an attack record with the player's fist placed inside the prop.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "fighters/combat/attack_manager.h"
#include "fighters/weapons/interactable_object.h"
#include "fighters/weapons/weapon.h"
#include "match/effect_manager.h"
#include "match/match_fixture.h"
#include "match/progress/game_statistics.h"
#include "match/props/break_manager.h"
#include "match/props/breakable_object.h"

namespace kb {
namespace {

class ArenaTest : public MatchTest {
protected:
    // A match that goes on with the player alone in it.
    void StartAlone(int stage = 1) {
        GoHome();
        GameAchievementUIManager::SetCurrentStageIndex(stage);
        SetUpMatch();
        // This comes before the rivals are removed, since a match with one fighter left would
        // otherwise be over.
        GameCoreManager::CurrentGameMode()->ignoreGameOver = true;
        GameCoreManager::CurrentGameMode()->DoDestroy();
    }

    // One live punch of the player's, with the fist inside the prop.
    void Punch(BreakableObject& prop, bool attackerGone = false) {
        Transform& fist = Player().RightHand_Attack.at(0)->transform;
        // The factor (1, 0, 1) drops the prop's height, so the player stands on the floor 0.8
        // behind it. Hanging the fist on the player's root takes it out of the animated arm, and
        // it stays where the next lines put it.
        Player().transform.SetPosition(prop.transform.Position() * Vec3(1, 0, 1) - kForward * 0.8f);
        fist.SetParent(&Player().transform);
        fist.SetPosition(prop.transform.Position() + kUp * 0.3f);
        AttackInfo& info = EffectManager::Instance->SpawnAtkInfo();
        info.Attacker = attackerGone ? nullptr : &Player();
        info.AttackParts = {AttackPartType::RIGHT_HAND};
        // Clearing the targets and the hit count makes the record a new blow, able to strike a
        // prop that was struck before.
        info.RegisteredTargets.clear();
        info.CurrentHitObjects = 0;
        info.isRegisterd = true;
        info.isFinished = false;
        AttackManager::CurrentAttacks().push_back(info);
        RunFrames(5);
        // Finishing the record ends the blow, so that it cannot go on to hit during a later wait.
        info.Finish();
    }
};

TEST_F(ArenaTest, MeleeWeaponsComeFromStageThree) {
    GoHome();
    for (const auto& [stage, melee] : {std::pair(2, 0u), std::pair(3, 3u)}) {
        GameAchievementUIManager::SetCurrentStageIndex(stage);
        SetUpMatch(Ready);
        EXPECT_EQ(Arena().currentMeleeWeapons.size(), melee);
        EXPECT_EQ(Arena().currentThrowWeapons.size(), 3u);
    }
}

TEST_F(ArenaTest, LostWeaponsComeBackOneEveryThreeSeconds) {
    StartAlone();
    auto& weapons = Arena().currentThrowWeapons;
    weapons[0]->Destroy();
    RunSeconds(2);
    weapons[0]->Destroy();
    // One timer serves all losses. Weapons are lost at 0 and 2 seconds; the counts are read at
    // 2.9, 3.2, 5.9 and 6.2. The second weapon returns about 3 seconds after the first return, not
    // at 5, which would be 3 seconds after its own loss.
    for (const auto& [seconds, count] : {std::pair(0.9f, 1u), {0.3f, 2u}, {2.7f, 2u}, {0.3f, 3u}}) {
        RunSeconds(seconds);
        EXPECT_EQ(weapons.size(), count);
    }
}

TEST_F(ArenaTest, HealthItemsTakeTheirPointsInTurn) {
    StartAlone();
    const auto hasItem = [] { return !Arena().currentItems.empty(); };
    ASSERT_TRUE(RunUntil(hasItem, 15));
    const Vec3 first = Arena().currentItems[0]->transform.Position();
    Arena().currentItems[0]->object.Destroy();
    // The next item is due about 15 seconds after the last was taken: none at 14.9, one by 15.2,
    // and at another point.
    RunSeconds(14.9f);
    EXPECT_FALSE(hasItem());
    ASSERT_TRUE(RunUntil(hasItem, 0.3f));
    EXPECT_NE(Arena().currentItems[0]->transform.Position(), first);
}

TEST_F(ArenaTest, ASearchFindsTheNearestAndSurvivesAClearedArena) {
    StartAlone();
    const Handle<SceneObject> wanted = Arena().currentThrowWeapons[1];
    wanted->transform.SetPosition({0.5f, 0.2f, 0.5f});
    std::vector<Handle<Weapon>> answers;
    const auto search = [&] {
        Arena().StartRoutine(Arena().GetFreeWeapon(WeaponType::Throw, {0.5f, 9, 0.5f},
                                                   [&](Handle<Weapon> found) { answers.push_back(found); }));
    };
    search();
    RunFrames(4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Get(), wanted->Get<Weapon>());

    // The search runs as a routine over several frames. Clearing the arena before it ends must
    // still bring exactly one more answer, an empty handle, so that a caller is not left waiting.
    search();
    Arena().DoDestroyObjects();
    RunFrames(4);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
}

TEST_F(ArenaTest, WhoeverGoesOverTheEdgeFallsOut) {
    StartMatch();
    // With almost no health left, the damage of the fall is enough to kill.
    Rivals()[0]->SetCurrentHp(0.01f);
    Rivals()[0]->transform.SetPosition({9, 0, 0});
    EXPECT_TRUE(RunUntil([] { return Rivals()[0]->IsDead(); }, 2));
}

TEST_F(ArenaTest, AGroundSwappedInMidMatchIsRearmed) {
    StartAlone();
    const Handle<SceneObject> ground = Arena().currentPlane;
    // Announcing the theme already in use must keep the same ground object. The green screen does
    // replace it, and the weapon lost after the swap has to come back on the new ground.
    DataManager::ThemeDatas()->SetChanged(DataManager::CurrentTheme());
    EXPECT_EQ(Arena().currentPlane, ground);

    Arena().SetGreenScreen(true);
    Arena().currentThrowWeapons[0]->Destroy();
    RunSeconds(3.3f);
    EXPECT_FALSE(ground);
    EXPECT_EQ(Arena().currentThrowWeapons.size(), 3u);
}

TEST_F(ArenaTest, ABoxShattersAtTheThirdBlowAndPaysOnce) {
    StartAlone();
    auto& box = *scene->Find<BreakableBox>();
    box.transform.SetPosition({0, 0.4f, 0});
    const auto& breaker = *box.object.Get<BreakManager>();
    // The fourth blow hits a box already at 0: health must not go below zero and the 10 coins must
    // not be paid twice.
    for (const int health : {2, 1, 0, 0}) {
        Punch(box);
        EXPECT_EQ(box.health, health);
        RunSeconds(1);
    }
    EXPECT_EQ(GameStatistics::coinEarn, 10);
    EXPECT_FALSE(breaker.gfx->IsActiveSelf());
    for (const auto& piece : breaker.breakObjs) EXPECT_TRUE(piece->isBreaking);
    RunSeconds(4);
    for (const auto& piece : breaker.breakObjs) EXPECT_FALSE(piece->object.IsActiveSelf());
}

TEST_F(ArenaTest, APartialShatterLeavesTheOtherPiecesAtRest) {
    StartAlone();
    auto& breaker = *scene->Find<BreakableBox>()->object.Get<BreakManager>();
    // The second shatter throws 2 pieces after an earlier 5, and exactly 2 may be moving
    // afterwards. Earlier pieces must be reset first, and those not thrown stay visible.
    for (const int thrown : {5, 2}) {
        breaker.Break({}, thrown, 5, 5, 2.5f, true);
        RunSeconds(0.5f);
        EXPECT_EQ(std::ranges::count_if(breaker.breakObjs, [](const auto& piece) { return piece->isBreaking; }),
                  thrown);
        EXPECT_TRUE(breaker.breakObjs.back()->object.IsActiveSelf());
    }
}

TEST_F(ArenaTest, ACrateArmsWhoeverReachesItAndIsFullAgainInTheNextMatch) {
    StartAlone();
    const Handle<InteractableObject> crate = Arena().weaponsInMap.at(0);
    Player().transform.SetPosition(crate->transform.Position());
    EXPECT_TRUE(RunUntil([] { return Player().HeldWeapon() != nullptr; }, 2));
    EXPECT_TRUE(crate->interacted);

    // The player steps away first, or standing at the crate could empty it again as soon as the
    // next match refills it.
    Player().transform.SetPosition({});
    SetUpMatch(Ready);
    EXPECT_FALSE(crate->interacted);
    EXPECT_TRUE(Arena().SpawnMelee(kUp).Get<Weapon>()->weaponType == WeaponType::Melee);
}

TEST_F(ArenaTest, ATreeIsFelledToItsStump) {
    StartAlone();
    auto& tree = *scene->Find<BreakableTree>();
    // 15 points outlast one punch but not two, so the tree's top must stand after the first
    // counted blow and be gone after the second.
    tree.hp = 15;
    Punch(tree, true);
    EXPECT_EQ(tree.hp, 15) << "a blow ends with its attacker";
    Punch(tree);
    EXPECT_TRUE(tree.topPart->IsActiveSelf());
    Punch(tree);
    EXPECT_FALSE(tree.topPart->IsActiveSelf());
    EXPECT_TRUE(tree.bottomPart->IsActiveSelf());
}

TEST_F(ArenaTest, EveryGroundHoldsAFullMatchWithinItsDrawingBudget) {
    GoHome();
    for (const auto& theme : DataManager::ThemeDatas()->list) {
        SCOPED_TRACE(theme->id);
        DataManager::ThemeDatas()->SetChanged(theme);
        RunFrames(2);
        // Eight places are needed for the player and as many as seven rivals.
        EXPECT_EQ(Arena().playerPositions.size(), 8u);
        int triangles = 0;
        for (const auto* part : Arena().currentPlane->GetAllInChildren<MeshRenderer>())
            triangles += part->mesh->TriangleCount();
        EXPECT_LT(triangles, 12000);
    }
}

}  // namespace
}  // namespace kb
