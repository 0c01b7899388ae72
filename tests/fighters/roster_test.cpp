/*
 * Checks the shared list of fighters: how it ranks them, drops the dead, answers searches for a
 * target and celebrates the finish, together with the displays that fighters carry. Ranking fills
 * a static list of records and writes rank and score into them, so the tests compare records,
 * which outlast their fighters. Searches are routines that answer through a callback, so frames
 * must run before an answer is read.
 */
#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/canvas/slider.h"
#include "engine/render/particle_system.h"
#include "fighters/body/manual_input.h"
#include "fighters/body/ragdoll.h"
#include "fighters/fight_fixture.h"
#include "fighters/hud/hud_base.h"
#include "fighters/hud/hud_component.h"
#include "fighters/hud/hud_player.h"
#include "match/effect_manager.h"

namespace kb {
namespace {

using testing::ElementsAre;

class Roster : public FightTest {
protected:
    // Bound after the base constructor has opened the arena, so the manager already exists.
    CharacterManager& roster = *CharacterManager::instance;

    // Looks for the copy by the name of its original, and gives null as long as no blast has been
    // set off.
    SceneObject* Confetti() const {
        return scene->FindObject(EffectManager::Instance->confettiBlastEfx.Name() + " (copy)");
    }
};

TEST_F(Roster, TheLivingOutrankTheDeadHoweverLateTheyDied) {
    auto &early = Dummy(kRight), &late = Dummy(-kRight), &alive = Player();
    Kill(early);
    Kill(late);
    // However large the time of death, it must lift the fighter only above others who died, not
    // above the living.
    late.USER_DATA()->deadAtTime = 20000;
    CharacterManager::GetCharactersOrderByDeadAt(15);
    EXPECT_THAT(CharacterManager::RankList, ElementsAre(alive.USER_DATA(), late.USER_DATA(), early.USER_DATA()));
    // Ranks count from 1, so the last of three has 3.
    EXPECT_EQ(early.USER_DATA()->rank, 3);
}

TEST_F(Roster, ARebornFighterKeepsItsPlaceAmongEqualsAndShowsItsStars) {
    const auto first = Dummy(kRight).USER_DATA(), second = Dummy(-kRight).USER_DATA(), leader = Player().USER_DATA();
    leader->kill = 2;
    first->star = 3.75f;
    // The record leaves and comes back with a new fighter, after `second` has joined. Neither has
    // a kill, and `first` must still come out ahead, so joining again does not cost it its place.
    roster.Remove(*first);
    auto& reborn = Rival(kForward * 5.0f, first);
    RunFrames(3);
    CharacterManager::GetCharactersOrderByKill(6);
    EXPECT_THAT(CharacterManager::RankList, ElementsAre(leader, first, second));
    EXPECT_EQ(leader->score, 2);

    const HUDPlayer& display = *reborn.hud->hudPlayer;
    // A value of 3.75 splits in two: three whole stars are lit, and the remaining 0.75 fills the
    // level bar.
    EXPECT_EQ(std::ranges::count_if(display.stars, [](const auto& star) { return star->object.IsActiveInHierarchy(); }),
              3);
    EXPECT_EQ(display.levelProcess->Percent(), 0.75f);
}

TEST_F(Roster, ADisplayCanShowHealthAsAShareOfItsOwnMaximum) {
    HUDPlayer& display = *Dummy().hud->hudPlayer;
    // The sliders hold shares, not points: 20 of 80 is 0.25, and 4 of 10 is 0.4.
    display.SetHealthProcessMax(80);
    display.SetLevelProcessMax(10);
    display.SetHealthProcess(20);
    display.levelProcess->SetValue(4);
    EXPECT_FLOAT_EQ(display.healthSlider->slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(display.levelProcess->slider->Value(), 0.4f);
}

// A wrong tick throws instead of passing silently, so a component that is put on the wrong list
// shows itself at the first call.
TEST_F(Roster, ASubComponentRefusesTheTicksThatItIsNotMadeFor) {
    CharacterControl& fighter = Player();
    Ragdoll& ragdoll = *fighter.object.Get<Ragdoll>();
    EXPECT_THROW(fighter.manualInput->OnFixedUpdate(), std::logic_error);
    EXPECT_THROW(fighter.manualInput->OnLateUpdate(), std::logic_error);
    EXPECT_THROW(ragdoll.OnUpdate(), std::logic_error);
    EXPECT_THROW(ragdoll.OnLateUpdate(), std::logic_error);
}

TEST_F(Roster, TheDeadLoseTheirDisplayAtOnceAndTheirPlaceAtThePurge) {
    auto& dummy = Dummy();
    Kill(dummy);
    RunFrames(2);
    EXPECT_FALSE(dummy.hud->hudPlayer->object.IsActiveSelf());
    // Two frames after the death the fighter is still listed, though its display is already
    // hidden. The purge comes within the next 3.1 seconds.
    EXPECT_EQ(roster.characters.size(), 1u);
    RunSeconds(3.1f);
    EXPECT_TRUE(roster.characters.empty());
    // The lookup by object still finds the fighter, so it does not depend on the list that was
    // purged.
    EXPECT_EQ(roster.GetCharacter(dummy.object), &dummy);
}

// Runs on the plain scene without an arena. Five is full: 4 gives 0.8 without sparkles, and the 2
// after the 5 shows that they stop again.
TEST_F(SceneTest, AStreakBarSparklesWhileItIsFull) {
    auto& bar = Spawn<HUDStreak>();
    bar.slider = Spawn<Slider>();
    bar.crayzParticle = Spawn<ParticleSystem>();
    for (const int streak : {4, 5, 2}) {
        bar.Set(streak);
        EXPECT_EQ(bar.IsCrazy(), streak == 5);
        EXPECT_EQ(bar.crayzParticle->IsPlaying(), streak == 5);
        EXPECT_FLOAT_EQ(bar.slider->Value(), static_cast<float>(streak) / 5);
    }
}

TEST_F(Roster, OnlyAQuotaOfRivalsIsSentAfterThePlayer) {
    auto &player = Player(), &first = Dummy(kRight * 3.0f), &second = Dummy(kRight * -3.0f);
    // Even with the scale at 0 one rival may go for the player. The first seeker takes that place,
    // and the second is sent after the first.
    DataManager::GameConfig()->enemyTargetOnMainScale = 0;
    std::vector<CharacterControl*> answers;
    for (CharacterControl* seeker : {&first, &second}) {
        seeker->StartRoutine(
            roster.GetRandomCharacter(seeker, [&](CharacterControl* found) { answers.push_back(found); }));
    }
    RunFrames(6);
    EXPECT_THAT(answers, ElementsAre(&player, &first));
}

TEST_F(Roster, SearchesPassOverThoseWhoAreDownAndSurviveAShrinkingList) {
    // The one who is down is both the nearest, at 1, and the weakest, with 1 hit point, so it
    // would win both searches if it were not passed over.
    auto &seeker = Dummy({}), &near = Dummy(kRight * 2.0f), &weak = Dummy(kRight * 6.0f), &down = Dummy(-kRight);
    weak.SetCurrentHp(50);
    down.SetCurrentHp(1);
    down.isKnockDown = true;
    CharacterControl *weakest = nullptr, *closest = nullptr;
    seeker.StartRoutine(roster.GetWeakestCharacter(seeker, [&](CharacterControl* found) { weakest = found; }));
    seeker.StartRoutine(roster.GetClosestCharacter(seeker, [&](CharacterControl* found) { closest = found; }));
    RunFrames(6);
    EXPECT_EQ(weakest, &weak);
    EXPECT_EQ(closest, &near);

    seeker.StartRoutine(roster.GetClosestCharacter(seeker, [&](CharacterControl* found) { closest = found; }));
    // Both are destroyed while the search is under way. Only the fighter who is down is left, so
    // the answer is null and replaces the earlier one.
    near.object.Destroy();
    weak.object.Destroy();
    RunFrames(6);
    EXPECT_EQ(closest, nullptr);
}

TEST_F(Roster, TheFinishCelebratesTheBestLivingFighter) {
    auto &dead = Player(), &second = Dummy(kRight * -4.0f), &winner = Dummy(kRight * 4.0f);
    Kill(dead);
    winner.USER_DATA()->kill = 3;
    CharacterManager::GetCharactersOrderByKill(6);
    roster.GameFinish();
    ASSERT_TRUE(RunUntil([&] { return Confetti() != nullptr; }, 2));
    // The blast must be at the winner's place, x = 4, and not at the other survivor's, x = -4.
    EXPECT_NEAR(Confetti()->transform.Position().x, 4, 0.1f);
    RunFrames(5);
    EXPECT_EQ(StateOf(winner), "Victory");
    EXPECT_EQ(StateOf(second), "Defeat");
}

TEST_F(Roster, ANewMatchCancelsAPendingFinish) {
    auto& player = Player();
    roster.GameFinish();
    roster.Clear();
    // The player is put back so that a finish still pending would have someone to celebrate; its
    // stance and the absence of confetti show that none was.
    roster.Add(player);
    RunSeconds(1.2f);
    EXPECT_EQ(StateOf(player), "Stand");
    EXPECT_EQ(Confetti(), nullptr);
}

}  // namespace
}  // namespace kb
