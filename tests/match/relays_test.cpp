#include "engine/render/mesh_renderer.h"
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
    auto& sender = Spawn<FeedbackHandlerManager>([&](FeedbackHandlerManager& it) {
        auto& handler = it.object.Add<FeedbackHandler>();
        handler.feedbackState = FeedbackState::ActionHit;
        handler.handleEvents.Subscribe(scene.get(), [&] { ++handled; });
    });

    sender.DoFeedback(FeedbackState::ActionHit, {.i = 1}, true);
    listener.SetEnabled(false);
    sender.DoFeedback(FeedbackState::ActionHit, {.i = 2}, true);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(heard, 1);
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
    GameStateManager::Idle();
    RunSeconds(1.9f);
    EXPECT_EQ(fired, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(fired, 1);

    GameStateManager::Complete();
    relay.object.Destroy();
    RunSeconds(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(DecorationTest, AScrollingBackdropIsPutBackWhenDisabled) {
    const auto material = Material::Lit();
    material->textureOffset = {0.5f, 0};
    auto& loop = Spawn<BackgroundLoop>([&](BackgroundLoop& it) { it.object.Add<MeshRenderer>(nullptr, material); });
    RunSeconds(2);
    EXPECT_NEAR(material->textureOffset.y, 0.2f, 0.01f);
    loop.SetEnabled(false);
    EXPECT_EQ(material->textureOffset, Vec2(0.5f, 0));
}

TEST_F(DecorationTest, AFollowerMovesAsFarAsItsTargetButNotOnAFrozenAxis) {
    Transform& target = SceneObject::Create("Target").transform;
    target.SetLocalPosition({10, 10, 10});
    auto& follower = Spawn<CameraFollower>([](CameraFollower& it) { it.freezeY = true; });
    follower.SetTarget(&target);
    target.SetLocalPosition({12, 15, 7});
    RunSeconds(1);
    EXPECT_LT(glm::distance(follower.transform.LocalPosition(), Vec3(2, 0, -3)), 0.01f);
}

}  // namespace
}  // namespace kb
