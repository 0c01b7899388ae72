/*
 * Drives whole matches through their states and checks who wins, who comes back, whom the rivals
 * hunt and where the camera looks. A typical test sets up a match, alters records or kills
 * fighters, then waits for a state with a time limit. Several tests leave or pause a match while
 * something delayed is pending, such as a countdown, a fall or a respawn offer. Those pending
 * steps must not act on the state that followed.
 */
#include "engine/anim/constraints.h"
#include "engine/render/camera.h"
#include "fighters/ai/ai_progress.h"
#include "match/camera/camera_manager.h"
#include "match/effect_manager.h"
#include "match/match_fixture.h"
#include "match/rules/game_mode_lms.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

using DirectorTest = MatchTest;

// Counts the rivals whose current target is the main player. Each rival must have its aiProgress,
// as it is followed without a check.
int HuntersOfPlayer(const std::vector<Handle<CharacterControl>>& rivals) {
    return static_cast<int>(std::ranges::count(rivals, GameCoreManager::MainPlayer(),
                                               [](const auto& rival) { return rival->aiProgress->ccTarget; }));
}

TEST_F(DirectorTest, TheLastFighterStandingWinsAndHomeIsCleared) {
    StartMatch();
    EXPECT_TRUE(GameCoreManager::IsReady());
    ASSERT_EQ(std::ssize(Rivals()), DataManager::CoreConfig()->GetEnemyCount(1));
    EXPECT_GE(HuntersOfPlayer(Rivals()), 1);

    for (const auto& rival : Rivals()) Kill(*rival);
    ASSERT_TRUE(Reaches(WaitComplete));
    // The match stops at WaitComplete, and the win is counted after this call. Going Idle then
    // removes the rivals' bodies and the arena's weapons.
    GameStateManager::Complete();
    EXPECT_EQ(DataManager::UserUpdateData()->winCount, 1);
    EXPECT_EQ(DataManager::CurrentStage()->index, 1);

    GameStateManager::Idle();
    RunFrames();
    EXPECT_EQ(scene->FindAll<CharacterControl>().size(), 1u);
    EXPECT_TRUE(Arena().currentThrowWeapons.empty());
}

TEST_F(DirectorTest, AWinningPlayerMeetsOneRivalOfEachStrength) {
    GoHome();
    DataManager::UserUpdateData()->winCount = 1000;
    DataManager::CurrentStage()->index = 49;
    GameAchievementUIManager::SetCurrentStageIndex(50);
    SetUpMatch(Ready);
    std::vector<AILevel> levels;
    for (const auto& rival : Rivals()) levels.push_back(rival->USER_DATA()->aiLevel);
    using enum AILevel;
    // The order matters as well as the mix: the boss comes first and the remaining places are
    // filled with Low.
    EXPECT_EQ(levels, (std::vector{Boss, High, Mid, Low, Low, Low, Low}));

    const auto wears = [](const auto& rival, const auto& character) {
        // A dressed rival's name starts with the character's name and a space. The space keeps a
        // character from matching another whose longer name begins the same way.
        return rival->Name().starts_with(character->gameObject.Name() + " ");
    };
    const auto inOutfit = [&](const auto& rival) {
        EXPECT_FALSE(wears(rival, DataManager::CurrentCharacter()));
        return std::ranges::any_of(DataManager::CharacterDatas()->list, std::bind_front(wears, rival));
    };
    EXPECT_TRUE(inOutfit(Rivals()[0])) << "the boss dresses up";
    EXPECT_LE(std::ranges::count_if(Rivals(), inOutfit), 3);
}

TEST_F(DirectorTest, ARevivedPlayerKeepsTheScoreAndBooksALoss) {
    StartMatch();
    // A handle is kept because revival replaces the body: the old one must be gone, while the
    // kills move on to the new one.
    const Handle<CharacterControl> body = Player();
    body->USER_DATA()->kill = 2;
    Kill(*body);
    ASSERT_EQ(State(), WaitRespawn);

    GameStateManager::Respawn();
    RunFrames(2);
    EXPECT_EQ(State(), Play);
    EXPECT_FALSE(body);
    EXPECT_TRUE(Player().isShield);
    EXPECT_EQ(Player().USER_DATA()->kill, 2);
    EXPECT_EQ(DataManager::UserUpdateData()->playCount, 1);
}

TEST_F(DirectorTest, KillCountRivalsComeBackAndTheLeaderDecides) {
    StartMatch("KillToWin");
    const auto record = Rivals()[0]->USER_DATA();
    const std::size_t entered = Rivals().size();
    record->kill = 4;
    Kill(*Rivals()[0]);
    // The fallen rival still counts in the list at this point, so a larger size means that a new
    // body has joined at the back. It returns 3 seconds after the death with its 4 kills.
    ASSERT_TRUE(RunUntil([&] { return Rivals().size() > entered; }));
    EXPECT_NEAR(Time::Now() - record->deadAtTime, 3, 0.05f);
    EXPECT_EQ(Rivals().back()->USER_DATA()->kill, 4);

    record->kill = 10;
    // Sorting by kills makes the change to the record take effect, and a rival with ten kills then
    // ends the match against the player.
    CharacterManager::GetCharactersOrderByKill(6);
    EXPECT_TRUE(Reaches(WaitGameOver, 1));
}

TEST_F(DirectorTest, PausingDuringSlowMotionStopsTheFight) {
    StartMatch();
    // A fall costing a tenth of the health leaves the player alive, so the slow motion comes from
    // the fall and not from a lost match.
    DataManager::GameConfig()->hpPercentLostOnFall = 0.1f;
    Player().damageDetector->DeathByFallOut();
    RunFrames(2);
    ASSERT_LT(Time::Scale(), 0.5f);
    GameStateManager::Pause();
    RunSeconds(1.5f);
    // The slow motion would have run out by now, and its end must not set the time scale back over
    // the pause.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(DirectorTest, ALateRespawnOfferLeavesAWonMatchAndHomeAlone) {
    GoHome("KillToWin");
    for (const GameState since : {WaitComplete, Idle}) {
        SetUpMatch();
        Kill(Player());
        // The state moves on before the offer for the dead player is due. After 3 seconds the
        // offer must not have replaced it, neither on a won match nor at home.
        GameStateManager::SetCurrentState(since);
        RunSeconds(3);
        EXPECT_EQ(State(), since);
    }
}

TEST_F(DirectorTest, APauseDefersTheRespawnOffer) {
    StartMatch("KillToWin");
    Kill(Player());
    GameStateManager::Pause();
    Time::SetScale(1);  // As when an advert closes over the pause.
    RunSeconds(2);
    ASSERT_EQ(State(), Pause);
    // The offer was held back rather than dropped, so it follows almost at once when play resumes.
    GameStateManager::Play();
    EXPECT_TRUE(Reaches(WaitRespawn, 0.1f));
}

TEST_F(DirectorTest, TheCountdownBelongsToItsMatch) {
    GoHome();
    SetUpMatch(Ready);
    GameStateManager::Idle();
    RunSeconds(2);
    EXPECT_EQ(State(), Idle);

    // Restarting half a second into a set-up must leave nobody behind: the next match holds its
    // own rivals and one player.
    GameStateManager::Init();
    RunSeconds(0.5f);
    GameStateManager::Restart();
    SetUpMatch(Ready);
    EXPECT_EQ(scene->FindAll<CharacterControl>().size(), Rivals().size() + 1);
}

TEST_F(DirectorTest, AFightPausedInItsCountdownStillStarts) {
    GoHome();
    SetUpMatch(Ready);
    DataManager::GameConfig()->enemyBuffScale = 1000;
    GameStateManager::Pause();
    RunSeconds(2);
    ASSERT_EQ(State(), Pause);
    GameStateManager::Play();
    // A rival with a weapon in hand shows that the fighters were set going, although the countdown
    // was interrupted by the pause.
    EXPECT_TRUE(RunUntil([] { return Rivals()[0]->HeldWeapon() != nullptr; }, 1.1f));
}

TEST_F(DirectorTest, TheCameraFollowsThePlayerAndLetsGoOfAFighterThatHasGone) {
    UIManager::ChangeOrientation(UIManager::Orientation::Portrait);
    StartMatch();
    Player().isImmortal = true;
    RunSeconds(0.5f);
    // Viewport coordinates run from 0 to 1, so the feet should be near the centre at 0.5, and a
    // height of 1.8 should cover about a tenth of the screen.
    const Vec3 feet = Camera::Main()->WorldToViewportPoint(Player().transform.Position());
    const Vec3 head = Camera::Main()->WorldToViewportPoint(Player().transform.Position() + kUp * 1.8f);
    EXPECT_LT(glm::distance(Vec2(feet), Vec2(0.5f)), 0.15f);
    EXPECT_NEAR(head.y - feet.y, 0.1f, 0.025f);

    CameraManager::ChangeTarget(Rivals()[0]);
    Rivals()[0]->object.Destroy();
    RunFrames(2);
    const auto& sources = CameraManager::instance->lookAt->sources;
    // The destroyed fighter's source must be dropped and the remaining one given full weight, or
    // the camera would still be drawn towards an object that is gone.
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].weight, 1);
}

TEST_F(DirectorTest, TheFinishTurnsToTheWinnerAndEndsAtHome) {
    StartMatch();
    const Handle<CharacterControl> winner = Rivals()[1];
    winner->USER_DATA()->kill = 3;
    Kill(Player());
    CharacterManager::GetCharactersOrderByKill(6);
    CharacterManager::instance->GameFinish();
    const auto& aims = CameraManager::instance->lookAt->sources;
    // The rival with 3 kills leads the sorted list, and the camera's newest aim is that fighter.
    // The same list is read again below, after going home.
    EXPECT_EQ(aims.back().sourceTransform.Get(), &winner->transform);

    GameStateManager::Idle();
    const std::string confetti = EffectManager::Instance->confettiBlastEfx.Name() + " (copy)";
    // Going home cancels the rest of the finish, so the confetti must not appear within 3 seconds
    // and the extra aim is removed.
    EXPECT_FALSE(RunUntil([&] { return scene->FindObject(confetti) != nullptr; }, 3));
    EXPECT_EQ(aims.size(), 1u);
}

TEST_F(DirectorTest, AFallOutOfAMatchThatWasLeftKillsNobody) {
    GoHome();
    for (const GameState next : {Idle, Init}) {
        SetUpMatch();
        // At x = 12 the player is beyond the ground and has begun to fall when the match is left.
        // The fall must be abandoned: 2 seconds later the player is alive and back at height 0.
        Player().transform.SetPosition({12, 0, 0});
        RunFrames(10);
        GameStateManager::Pause();
        GameStateManager::Restart();
        GameStateManager::SetCurrentState(next);
        RunSeconds(2);
        EXPECT_FALSE(Player().IsDead()) << ToText(next);
        EXPECT_NEAR(Player().transform.Position().y, 0, 0.1f);
    }
}

TEST_F(DirectorTest, KillCountRivalsPairOffBehindOneHunter) {
    GoHome("KillToWin");
    GameAchievementUIManager::SetCurrentStageIndex(50);
    SetUpMatch();
    ASSERT_EQ(Rivals().size(), 7u);
    EXPECT_EQ(HuntersOfPlayer(Rivals()), 1);
    // Two rivals are a pair when each targets the other. The hunter's target is the player, so the
    // player needs an aiProgress too. With seven rivals, one hunts and six form three pairs.
    const auto isPaired = [](const auto& rival) { return rival->aiProgress->ccTarget->aiProgress->ccTarget == rival; };
    EXPECT_EQ(std::ranges::count_if(Rivals(), isPaired), 6);
}

TEST_F(DirectorTest, ADelayedRevivalCountsDownFirst) {
    StartMatch();
    DataManager::CoreConfig()->rebornTime = 1;
    const auto record = Player().USER_DATA();
    record->level = 7;
    Player().lastAttackerData = Rivals()[0]->USER_DATA();
    Player().lastAttackerData->level = 2;
    EXPECT_EQ(CharacterManager::Status(), "user_7_bot_2");
    Kill(Player());

    const float diedAt = Time::Now();
    bool done = false;
    GameCoreManager& director = *GameCoreManager::instance;
    director.StartRoutine(director.RebornSequence(record, false, [&] { done = true; }));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // rebornTime is 1, yet the wait is 3 seconds, the least that the sequence allows.
    EXPECT_NEAR(Time::Now() - diedAt, 3, 0.1f) << "never less than three seconds";
    EXPECT_FALSE(Player().IsDead());
    // The lookup by animator must lead to the new body, not to the one that died.
    EXPECT_EQ(CharacterManager::instance->GetCharacter(*Player().SkinnedMeshAnimator), &Player());
}

// Uses the plain scene, where no match was set up. Without a roster the rules report neither a win
// nor a loss, and the failed win check is logged once.
TEST_F(SceneTest, AnUnreadableRosterWinsNothing) {
    auto& rules = Spawn<GameModeLMS>();
    EXPECT_FALSE(rules.IsWin());
    EXPECT_FALSE(rules.IsLose());
    EXPECT_EQ(Logged("IsWin: "), 1);
}

// The argument's type alone decides which field is filled: 1.5f goes to the float and 2.5 to the
// double. The others stay zero or empty.
TEST(GameHandleDataTest, HoldsOnlyWhatItWasGiven) {
    const auto fields = [](const GameHandleData& data) {
        return std::tuple(data.floatValue, data.doubleValue, data.floatsValue.size(), data.doublesValue.size());
    };
    EXPECT_EQ(fields(GameHandleData(1.5f)), std::tuple(1.5f, 0, 0u, 0u));
    EXPECT_EQ(fields(GameHandleData(2.5)), std::tuple(0, 2.5, 0u, 0u));
    EXPECT_EQ(fields(GameHandleData(std::vector{1.0f})), std::tuple(0, 0, 1u, 0u));
    EXPECT_EQ(fields(GameHandleData(std::vector{1.0})), std::tuple(0, 0, 0u, 1u));
}

}  // namespace
}  // namespace kb
