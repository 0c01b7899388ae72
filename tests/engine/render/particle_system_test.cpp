/*
 * Runs particle systems through simulated time and counts what is alive afterwards. Each test
 * spawns one system, configured in the callback given to Spawn, then steps the scene before it
 * looks at Particles(). The last test also edits live particles by hand between steps.
 */
#include "engine/render/particle_system.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using ParticlesTest = SceneTest;

TEST_F(ParticlesTest, RateAndBurstsEmitTheirCountsAndThenItFinishesOnce) {
    // A copy, compared at the end: equal next values show that the particles drew nothing from the
    // game's own random sequence.
    RandomSource untouched = GameRandom();
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& system) {
        system.rateOverTime = 25;
        system.bursts = {{0, 10}, {0.5f, 5}, {1, 2}};
        system.startLifetime = 2;
    });
    int finishes = 0;
    system.OnFinished.Subscribe(&system, [&] { ++finishes; });
    RunFrames(1);
    EXPECT_EQ(system.Particles().size(), 10u);
    RunSeconds(1.2f);
    // One second of rate gives 25, the bursts 10 + 5 + 2; with a lifetime of 2 none has died yet.
    EXPECT_EQ(system.Particles().size(), 42u);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(2.5f);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

TEST_F(ParticlesTest, LoopsRepeatTheirBurstsUpToTheLimitAndObeyThePause) {
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& system) {
        system.loops = true;
        system.duration = 0.25f;
        system.bursts = {{0, 4}};
        system.startLifetime = 100;
        system.maxParticles = 14;
    });
    RunSeconds(0.6f);
    // Bursts of 4 at 0, 0.25 and 0.5 seconds.
    EXPECT_EQ(system.Particles().size(), 12u);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(system.Particles().size(), 12u);
    system.realTime = true;
    RunSeconds(1);
    // The next burst has room for just 2 of its 4.
    EXPECT_EQ(system.Particles().size(), 14u);
    system.object.SetActive(false);
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticlesTest, LiveParticlesFallAndCanBeMovedOrEnded) {
    auto& system = Spawn<ParticleSystem>([](ParticleSystem& system) {
        system.startSpeed = 0;
        system.startLifetime = 5;
        system.gravity = 1;
        system.transform.SetPosition({3, 0, 0});
    });
    system.Emit(2);
    system.Particles()[0].remainingLifetime = 0;
    system.Particles()[1].position.z = 7;
    system.transform.SetPosition({});
    RunSeconds(1);
    ASSERT_EQ(system.Particles().size(), 1u);
    // Half of 9.8 is one second's fall; x stays 3 although the emitter has moved to the origin.
    EXPECT_LT(glm::distance(system.Particles()[0].position, Vec3(3, -4.9f, 7)), 0.3f);
}

}  // namespace
}  // namespace kb
