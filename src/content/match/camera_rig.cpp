#include "content/match/camera_rig.h"

#include "content/match/match_look.h"
#include "engine/anim/animator.h"
#include "engine/anim/constraints.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/layers.h"
#include "match/arena/decorations.h"
#include "match/camera/camera_follower.h"
#include "match/camera/camera_manager.h"
#include "match/camera/camera_shake.h"
#include "match/game_state_manager.h"

namespace kb {
namespace {

constexpr float kChestHeight = 0.9f;

// Where the camera stands in a phase. The view is 30 degrees high until the countdown, and 15 from then on.
struct Framing {
    const char* phase;
    float distance;
    float pitch;
    // How far below a fighter's chest the default aim lies; more lifts the fighter up the screen.
    float aimDrop;
    float travelSeconds;

    Vec3 Position() const { return Vec3(0, std::sin(pitch * kDegToRad), -std::cos(pitch * kDegToRad)) * distance; }
};

constexpr Framing kHome{"Main", 19, 21, 0.15f, 0.9f};
// In the order in which phases that are asked for in one frame should be passed through.
constexpr Framing kFramings[] = {
    {"LoadGame", 33, 36, 0, 0.9f},
    {"InGame", 56, 42, 0, 1},
    {"InGameLandscape", 41, 42, 0, 1},
    {"Result", 36, 26, 0, 1.2f},
    kHome,
    {"InShop", 13, 15, 1.45f, 0.6f},
};

// In a fight the aim lags the player towards the island's middle: at the edge, half of the picture would be sky.
// Under the result it rises, which brings the winner and the name over their head down from behind the ranking.
class AimBias : public Component {
public:
    Handle<LookAtConstraint> lookAt;

    void EveryFrame() override {
        constexpr float kShare = 0.28f, kResultRise = 0.5f;
        const GameState state = GameStateManager::CurrentState();
        const bool fighting = state == GameState::Ready || state == GameState::Play || state == GameState::Pause;
        const Handle<Transform> aim = lookAt->sources.back().sourceTransform;
        const Vec3 lean = fighting && aim ? aim->Position() * -kShare : Vec3{};
        const bool decided = state == GameState::Complete || state == GameState::GameOver;
        lookAt->aimOffset = {lean.x, kChestHeight + (decided ? kResultRise : 0), lean.z};
    }
};

ClipRef Hold(const Framing& framing) {
    return Clip(framing.phase, 1)
        .Key(0, Pose().Move("Camera", framing.Position()).Move("Aim", {0, -framing.aimDrop, 0}))
        .Share();
}

std::shared_ptr<StateGraph> PhaseGraph() {
    auto graph = std::make_shared<StateGraph>();
    graph->AddState("Boot", Hold(kHome));
    for (const Framing& framing : kFramings) {
        graph->AddState(framing.phase, Hold(framing));
        graph->AnyStateTo(framing.phase).OnTrigger(framing.phase).Fade(framing.travelSeconds);
    }
    return graph;
}

ClipRef Sway(float degrees, float seconds) {
    const Vec3 side{0, degrees, 0};
    return Clip("Sway", seconds)
        .Looping()
        .Turn("", {{0, {}}, {seconds / 4, side, Ease::OutSine}, {seconds * 3 / 4, -side}, {seconds, {}, Ease::InSine}})
        .Share();
}

// The boom drifts while nobody steers. In play it is square to the arena, so that up on the pad is up on the screen.
std::shared_ptr<StateGraph> SwayGraph() {
    const std::pair<const char*, float> sways[] = {{"LoadMain", 0}, {"LoadGame", 0}, {"InGame", 0},
                                                   {"Continue", 0}, {"Result", 12},  {"Main", 5}};
    auto graph = std::make_shared<StateGraph>();
    for (const auto& [phase, degrees] : sways) {
        graph->AddState(phase, Sway(degrees, 20));
        graph->AnyStateTo(phase).OnTrigger(phase).Fade(0.8f);
    }
    return graph;
}

}  // namespace

void BuildCameraRig() {
    SceneObject& boom = SceneObject::Create("CameraBoom");
    boom.Add<Animator>(SwayGraph());
    boom.Add<CameraAnimator>();

    SceneObject& rig = boom.AddChild("CameraRig");
    SceneObject& aim = rig.AddChild("Aim");
    SceneObject& eye = rig.AddChild("Camera");
    eye.tag = "GameCamera";  // The overhead displays face it.
    eye.transform.SetLocalPosition(kHome.Position());

    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    camera.nearClip = 2;
    camera.farClip = 300;
    camera.cullingMask = ~LayerMask(Layers::Portrait);

    auto& lookAt = eye.Add<LookAtConstraint>();
    lookAt.sources = {{aim.transform, 1}};
    lookAt.aimOffset = kUp * kChestHeight;
    lookAt.smoothTime = 0.3f;
    eye.Add<AimBias>().lookAt = lookAt;
    auto& shake = eye.Add<CameraShake>();
    shake.lookAt = lookAt;
    shake.seconds = TheMatchLook().bigBlowShakeSeconds;
    shake.degrees = TheMatchLook().bigBlowShakeDegrees;
    shake.swingsPerSecond = TheMatchLook().bigBlowShakeSwingsPerSecond;

    auto& manager = rig.Add<CameraManager>();
    manager.lookAt = lookAt;
    manager.animator = rig.Add<Animator>(PhaseGraph());
    manager.animator->realTime = true;
    rig.Add<CameraFollower>().gameCamera = camera;
}

void BuildSun() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform.SetLocalEuler(kSunAngles);
    auto& light = sun.Add<Light>();
    light.shadowRegion = {{-8, -0.5f, -8}, {8, 3.5f, 8}};
    sun.Add<LightingManager>().directLight = light;
}

}  // namespace kb
