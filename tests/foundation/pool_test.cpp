/*
 * Follows pooled copies, timed destroyers and a singleton from creation to their end. Copies leave
 * the pool through Spawn and return by an explicit call, by their own timer or on a change of game
 * state. Pools are static state shared through ObjectPool, so a test that needs several fresh
 * starts calls Restart between them.
 */
#include "foundation/object_pool.h"
#include "foundation/singleton.h"
#include "foundation/transform_extend.h"
#include "match/game_state_manager.h"
#include "support/scene_test.h"

namespace kb {
namespace {

class PoolTest : public SceneTest {
protected:
    const Template spark{"Spark", [](SceneObject& root) {
                             auto& recycler = root.Add<AutoRecycle>();
                             recycler.ScheduledOffTime = 1;
                             recycler.recycleInInitState = true;
                         }};
};

// The second CreatePool adds nothing: one copy is prepared, another is made on demand, and two are
// pooled at the end. As b was returned before a, b is handed out first.
TEST_F(PoolTest, CopiesComeBackInTheOrderTheyWereReturned) {
    ObjectPool::CreatePool(spark, 1);
    ObjectPool::CreatePool(spark, 10);
    SceneObject& a = ObjectPool::Spawn(spark);
    SceneObject& b = ObjectPool::Spawn(spark, Vec3(1, 2, 3));
    EXPECT_EQ(b.transform.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(ObjectPoolExtensions::GetSpawned<AutoRecycle>(spark).size(), 2u);
    ObjectPool::Recycle(b);
    ObjectPool::RecycleAll(spark);
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
    EXPECT_EQ(&ObjectPoolExtensions::Spawn<AutoRecycle>(spark).object, &b);

    // Returned twice, it is destroyed, and never handed out again.
    ObjectPool::Recycle(a);
    EXPECT_NE(&ObjectPool::Spawn(spark), &a);
}

TEST_F(PoolTest, CopiesReturnByThemselves) {
    Spawn<GameStateManager>();
    ObjectPool::CreatePool(spark);
    ObjectPool::Spawn(spark);
    RunSeconds(0.8f);
    // The first copy is 0.8 seconds old, short of its 1-second timer, so entering Init is what
    // returns it.
    GameStateManager::Init();
    GameStateManager::Idle();
    EXPECT_EQ(ObjectPool::CountPooled(spark), 1);
    ObjectPool::Spawn(spark);
    // The timer starts again with each spawn. The copy is still out after 0.8 seconds of its
    // second life and back after 1.1.
    RunSeconds(0.8f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(ObjectPool::CountSpawned(spark), 0);
}

TEST_F(PoolTest, ARemovedPoolGivesCopiesThatAreDestroyed) {
    ObjectPool::CreatePool(spark, 2);
    // Part of a name is enough to match, so "Spar" removes the pool of "Spark".
    ObjectPool::RemovePooledByName("Spar");
    RunSeconds(0.1f);
    EXPECT_EQ(Logged("realObj: 2   poolObj: 1"), 1);
    SceneObject& holder = SceneObject::Create("Holder");
    const Handle<SceneObject> copy = ObjectPool::Spawn(spark, &holder.transform);
    EXPECT_EQ(TransformExtend::ClearChild(holder.transform).ChildCount(), 0);
    // The holder counts no children at once, but the copy's handle is checked after frames have
    // run.
    RunFrames();
    EXPECT_FALSE(copy);
}

TEST_F(PoolTest, StartupPoolsAreMadeOnceAtTheChosenMoment) {
    using enum StartupPoolMode;
    for (const StartupPoolMode mode : {OnCreate, OnFirstFrame, CallManually}) {
        Restart();
        Spawn<ObjectPool>([&](ObjectPool& pool) {
            pool.startupPoolMode = mode;
            pool.startupPools = {{2, spark}};
        });
        EXPECT_EQ(ObjectPool::CountPooled(spark), mode == OnCreate ? 2 : 0);
        RunFrames();
        EXPECT_EQ(ObjectPool::CountPooled(spark), mode == CallManually ? 0 : 2);
        // In the manual mode this call makes the pools. In the other two they exist already, and
        // the count must remain 2.
        ObjectPool::CreateStartupPools();
        ObjectPool::Spawn(spark);
        ObjectPool::RecycleAll();
        EXPECT_EQ(ObjectPoolExtensions::GetPooled(spark).size(), 2u);
    }
}

using LifetimeTest = SceneTest;

// The destroyer's default time lies between 4.9 and 5.1 seconds. A time of 0 switches it off.
TEST_F(LifetimeTest, ADestroyerWithNoTimeNeverFires) {
    const Handle<AutoDestroyer> timed = Spawn<AutoDestroyer>();
    const Handle<AutoDestroyer> never = Spawn<AutoDestroyer>([](auto& destroyer) { destroyer.ScheduledOffTime = 0; });
    RunSeconds(4.9f);
    EXPECT_TRUE(timed);
    RunSeconds(0.2f);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(never);
}

class Lonely : public Singleton<Lonely> {};

TEST_F(LifetimeTest, ASingletonIsMadeOnceAndAgainAfterItIsDestroyed) {
    const Handle<Lonely> first = Lonely::Instance();
    EXPECT_EQ(&Lonely::Instance(), first.Get());
    first->object.Destroy();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Lonely::Instance().Name(), "Lonely");
}

}  // namespace
}  // namespace kb
