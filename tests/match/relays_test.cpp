/*
 * Checks small components that pass events on or move and colour the scenery. The relay tests
 * raise a feedback or a game state through its manager and record which subscribers hear it, in
 * what order and after what delay. The decoration tests spawn a component with the objects it
 * works on, let simulated time run, and compare the outcome with positions and colours worked out
 * by hand.
 */
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/quality_manager.h"
#include "match/arena/decorations.h"
#include "match/camera/camera_follower.h"
#include "match/feedback/game_state_relays.h"
#include "match/game_state_manager.h"
#include "support/scene_test.h"

namespace kb {
namespace {

using RelayTest = SceneTest;
using DecorationTest = SceneTest;

TEST_F(RelayTest, FeedbackReachesHandlersAndEnabledListenersWithItsDataInOrder) {
    Spawn<FeedbackManager>();
    int heard = 0, handled = 0;
    auto& listener =
        Spawn<FeedbackListener>([&](FeedbackListener& it) { it.feedbackState = FeedbackState::ActionHit; });
    listener.listenEvents.Subscribe(scene.get(), [&] { ++heard; });
    // The handler sits on the sender's own object and hears it directly, whereas the listener is
    // on another object.
    auto& sender = Spawn<FeedbackHandlerManager>([&](FeedbackHandlerManager& it) {
        auto& handler = it.object.Add<FeedbackHandler>();
        handler.feedbackState = FeedbackState::ActionHit;
        handler.handleEvents.Subscribe(scene.get(), [&] { ++handled; });
    });

    sender.DoFeedback(FeedbackState::ActionHit, {.i = 1}, true);
    // A disabled listener misses the second feedback, so it ends at 1 while the handler reaches 2.
    listener.SetEnabled(false);
    sender.DoFeedback(FeedbackState::ActionHit, {.i = 2}, true);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(heard, 1);
    // Data waits in a queue and each read takes one entry, oldest first. The third read finds the
    // queue empty and gets a default value with 0.
    for (const int sent : {1, 2, 0}) EXPECT_EQ(FeedbackManager::GetData(FeedbackState::ActionHit).i, sent);
}

TEST_F(RelayTest, ADelayedRelayOutlastsItsStateButNotItsObject) {
    Spawn<GameStateManager>();
    Spawn<FeedbackManager>();
    int fired = 0;
    auto& relay = Spawn<GameStateFeedbackListener>();
    relay.gameState = GameState::Complete;
    relay.delay = 2;
    relay.listenEvents.Subscribe(scene.get(), [&] { ++fired; });
    GameStateManager::Complete();
    // Leaving the state at once must not cancel the relay: it stays silent at 1.9 seconds and has
    // fired by 2.1.
    GameStateManager::Idle();
    RunSeconds(1.9f);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(fired, 1);

    GameStateManager::Complete();
    // Destroying the object does cancel a relay that is waiting, so the count is still 1 after the
    // delay has passed.
    relay.object.Destroy();
    RunSeconds(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(RelayTest, EachStateHasItsOwnEventOrNone) {
    Spawn<GameStateManager>();
    auto& states = Spawn<GSFeedbackListener>();
    auto& feedback = Spawn<FeedbackListenerManager>();
    std::string heard;
    const auto note = [&](FeedbackStateEvent& event, const char* word) {
        // The word is captured by value because note has returned, and its parameter is gone, by
        // the time the event fires.
        event.Subscribe(scene.get(), [&heard, word] { heard += word; });
    };
    note(states.OnGSInit, "init ");
    note(states.OnGSReborn, "reborn ");
    note(feedback.OnCheckpoint_2, "checkpoint ");
    note(feedback.OnEndOfCombo, "combo ");
    RunFrames();

    using enum GameState;
    for (const auto state : {Init, None, Respawn, RebornCheckPoint}) GameStateManager::SetCurrentState(state);
    // No combo is heard for this one; the checkpoint sent after it is, which shows that the relay
    // itself is working.
    FeedbackManager::Send(FeedbackState::EndOfCombo);
    FeedbackManager::Send(FeedbackState::Checkpoint_2);
    EXPECT_EQ(heard, "init init reborn checkpoint ");
}

TEST_F(DecorationTest, ShadowsFollowTheQuality) {
    auto& light = Spawn<Light>();
    Spawn<LightingManager>().directLight = light;
    const std::tuple<int, LightShadows, ShadowResolution> cases[] = {
        {1, LightShadows::Hard, ShadowResolution::Low},
        {3, LightShadows::Soft, ShadowResolution::VeryHigh},
        {9, LightShadows::Soft, ShadowResolution::VeryHigh},
        {-1, LightShadows::None, ShadowResolution::FromQualitySettings}};
    for (const auto& [quality, shadows, resolution] : cases) {
        QualityManager::OnQualityChanged.Raise(quality);
        EXPECT_EQ(light.shadows, shadows) << quality;
        EXPECT_EQ(light.shadowResolution, resolution) << quality;
    }
}

TEST_F(DecorationTest, OnlyTheLatestColourRunCountsAndOnlyOnItsOwnRenderer) {
    const auto shared = Material::Lit();
    auto& tint =
        Spawn<SharedMaterialColor>([&](SharedMaterialColor& it) { it.object.Add<MeshRenderer>(nullptr, shared); });
    tint.gradient = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});
    tint.DOColor(10);
    // The second run replaces the first. After one second it has reached blue, with no red left,
    // whereas the run of ten seconds would still be about nine tenths red.
    tint.DOColor(0.5f);
    RunSeconds(1);
    EXPECT_NEAR(tint.meshRenderer->sharedMaterial->color.r, 0, 0.001f);
    // Neither end of the gradient has any green, so a green of 1 shows that the shared material
    // was not touched.
    EXPECT_EQ(shared->color.g, 1);
}

TEST_F(DecorationTest, AFormationIsCopiedAndAPathIsFlownAndOvershot) {
    const auto at = [](Vec3 position) {
        Transform& point = SceneObject::Create("Point").transform;
        point.SetPosition(position);
        return Handle(point);
    };
    auto& formation = Spawn<ShapeTransform>();
    formation.posList = {at(kUp), at(kRight * 2.0f), at(kRight * 4.0f), at(kForward)};
    // Positions are copied by index. The null entry is skipped but keeps its place, so the other
    // two points get the second and third positions, 2 and 4 to the right.
    const std::vector<Handle<Transform>> points{nullptr, at({}), at({})};
    formation.SetChildPos(points);

    auto& path = Spawn<TestMovePath>();
    path.points = {points[1], points[2]};
    path.cube = at({});
    RunSeconds(15.2f);
    // The path ends at 4 to the right, and the cube has flown on to 14, ten units beyond it.
    EXPECT_LT(glm::distance(path.cube->Position(), kRight * 14.0f), 0.05f);
}

TEST_F(DecorationTest, AScrollingBackdropIsPutBackWhenDisabled) {
    const auto material = Material::Lit();
    material->textureOffset = {0.5f, 0};
    auto& loop = Spawn<BackgroundLoop>([&](BackgroundLoop& it) { it.object.Add<MeshRenderer>(nullptr, material); });
    RunSeconds(2);
    EXPECT_NEAR(material->textureOffset.y, 0.2f, 0.01f);
    // The material belongs to the test and would keep the scrolled offset, so disabling has to
    // restore the one it began with.
    loop.SetEnabled(false);
    EXPECT_EQ(material->textureOffset, Vec2(0.5f, 0));
}

TEST_F(DecorationTest, AFollowerMovesAsFarAsItsTargetButNotOnAFrozenAxis) {
    Transform& target = SceneObject::Create("Target").transform;
    target.SetLocalPosition({10, 10, 10});
    auto& follower = Spawn<CameraFollower>([](CameraFollower& it) { it.freezeY = true; });
    // The target's position at this moment is the starting point. It then moves by (2, 5, -3), and
    // with y frozen the follower moves by (2, 0, -3) from where it stood, not to the target
    // itself.
    follower.SetTarget(&target);
    target.SetLocalPosition({12, 15, 7});
    RunSeconds(1);
    EXPECT_LT(glm::distance(follower.transform.LocalPosition(), Vec3(2, 0, -3)), 0.01f);
}

}  // namespace
}  // namespace kb
