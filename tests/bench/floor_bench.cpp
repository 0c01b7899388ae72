// Eighty-eight limbs, eight fighters' worth, sliding about the first arena's floor so that none falls asleep: what a
// physics step costs. They meet the floor alone, so nearly all of it is each limb's test against the floor's hulls.

#include <benchmark/benchmark.h>

#include "content/arenas/arenas.h"
#include "engine/core/frame_time.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"

namespace kb {
namespace {

void FloorStep(benchmark::State& state) {
    Scene scene;
    Layers::ApplyMeetingRules();
    ArenaModel model(MeadowDesign);
    SceneObject& ground = SceneObject::Create("Ground");
    model.BuildGround(ground);

    constexpr int kLimbs = 88;
    std::vector<RigidBody*> limbs;
    for (int i = 0; i < kLimbs; ++i) {
        // Spread evenly out to the rim, lying every way.
        const float degrees = 137.5f * static_cast<float>(i);
        const float reach = 6.3f * std::sqrt((static_cast<float>(i) + 0.5f) / kLimbs);
        SceneObject& limb = SceneObject::Create("Limb");
        limb.SetLayer(Layers::Foot);
        limb.transform.SetPosition(scenery::Around(degrees, reach, 0.1f));
        limb.transform.SetRotation(FromEuler(90, degrees * 3, 0));
        limb.Add<CapsuleCollider>(0.08f, 0.4f);
        limbs.push_back(&limb.Add<RigidBody>());
    }
    const auto slide = [&] {
        for (RigidBody* limb : limbs) {
            const Vec3 at = limb->transform.Position();
            limb->SetVelocity(Normalized(Vec3(at.z, 0, -at.x)) + kUp * limb->Velocity().y);
        }
        scene.RunFrame(Time::kPhysicsStep);
    };
    for (int i = 0; i < 50; ++i) slide();  // They land and settle.
    for ([[maybe_unused]] const auto& iteration : state) slide();
}
BENCHMARK(FloorStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
