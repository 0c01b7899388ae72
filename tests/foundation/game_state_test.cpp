/*
 * Drives the game's state machine and the timed helpers of its director, and compares the calls
 * they make as one string of words. States are set through GameStateManager, which passes real
 * changes on to the director. The time tests change the time scale and then step real seconds, so
 * that held calls and running ones can be told apart.
 */
#include "engine/core/asset_cache.h"
#include "engine/core/frame_time.h"
#include "match/game_manager_base.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class Director : public GameManagerBase<Director> {
public:
    std::string calls;

    void IdleGame() override { calls += "idle "; }
    void PlayGame() override { calls += "play "; }
    void PauseGame() override { calls += "pause "; }
    void ResumeGame() override { calls += "resume "; }

    void TouchPanelEventScript_OnPointerDownHandle(Vec3) override {}
    void LoadGame() override {}
    void InitGame() override {}
    void RestartGame() override {}
    void QuitGame() override {}
    void NextGame() override {}
    void WaitingGameOver() override {}
    void WaitingGameComplete() override {}
    void RebornContinueGame() override {}
    void RebornCheckPointGame() override {}
    void GameOver() override {}
    void CompleteGame() override {}
    void ReadyGame() override {}
    void WaitRespawn() override {}
    void Repawn() override {}
};

class GameStateTest : public SceneTest {
protected:
    GameStateTest() {
        Spawn<GameStateManager>();
        RunFrames();
    }

    // Initialised before the constructor body runs, so the director already exists when
    // GameStateManager is spawned.
    Director& director = Spawn<Director>();
};

TEST_F(GameStateTest, OnlyRealChangesReachTheHandlers) {
    using enum GameState;
    // Repeats raise nothing, and Play after Pause counts as a resume. The closing repeat of Play
    // still moves LastState on, from Pause to Play.
    for (const GameState state : {Idle, Idle, Play, Pause, Pause, Play, Play}) GameStateManager::SetCurrentState(state);
    EXPECT_EQ(GameStateManager::LastState(), Play);
    GameStateManager::Idle(false);
    // Passing true raises the handler although the state is already Idle.
    GameStateManager::Idle(true);
    EXPECT_EQ(director.calls, "idle play pause resume idle idle ");
}

// Notes the state in which it was asked to let go.
class Cache : public AssetCache {
public:
    std::string freedIn;

    void FreeUnreferenced() override { freedIn += ToText(GameStateManager::CurrentState()) + " "; }
};

TEST_F(GameStateTest, TheStatesWherePlayPausesFreeUnreferencedAssetsFirst) {
    using enum GameState;
    Cache cache;
    GameStateManager::Init();
    GameStateManager::Init();
    GameStateManager::Ready();
    GameStateManager::Play();
    GameStateManager::WaitRespawn();
    GameStateManager::Respawn();
    GameStateManager::WaitGameOver();
    GameStateManager::GameOver();
    GameStateManager::WaitComplete();
    GameStateManager::SetCurrentState(Init);
    GameStateManager::Idle(true);
    // A word names the state still held while freeing, so the freeing comes before the change:
    // WaitRespawn frees in Play. Setting Init directly frees nothing, which is why WaitComplete is
    // absent.
    EXPECT_EQ(cache.freedIn, "None Init Play Respawn GameOver ");
}

TEST_F(GameStateTest, AFreeingAskedForComesOnceAtTheEndOfTheNextFrame) {
    Cache cache;
    AssetCache::FreeSoon();
    // Two requests made before the frame ends are served by a single freeing.
    AssetCache::FreeSoon();
    EXPECT_EQ(cache.freedIn, "");
    RunFrames(1);
    EXPECT_EQ(cache.freedIn, "None ");
    RunFrames(3);
    EXPECT_EQ(cache.freedIn, "None ");
}

TEST_F(GameStateTest, DelayedCallsHoldWhileSlowMotionRunsOn) {
    Time::SetScale(0);
    Director::DelayCall(0, [&] { director.calls += "soon "; });
    Director::DelayCall(1, [&] { director.calls += "late "; });
    director.DOStopSlowMotion(0, 0.1f, 2, [&] { director.calls += "normal "; });
    RunSeconds(2.5f);
    EXPECT_EQ(director.calls, "soon normal ");
    EXPECT_EQ(Time::Scale(), 1);
    // Less than 1 s of game time had passed by 2.5 s. Another 0.7 s at full speed releases the
    // delayed call.
    RunSeconds(0.7f);
    EXPECT_EQ(director.calls, "soon normal late ");
}

TEST_F(GameStateTest, SlowMotionEasesInByTheRealClock) {
    director.DOSlowMotion(0, 1, [&] { director.calls += "still"; });
    RunSeconds(0.5f);
    // Halfway through, the cube of the remaining 0.5 gives 0.125. Measured in game time, the
    // change would slow itself down and never arrive at 0.
    EXPECT_NEAR(Time::Scale(), 0.125f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(director.calls, "still");
}

}  // namespace
}  // namespace kb
