/*
 * Measures what one scene frame costs in logic alone, with components, waiting routines and tweens
 * all alive and nothing drawn.
 */
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/tween/tween.h"

namespace kb {
namespace {

class Walker : public Component {
    void EveryFrame() override { transform.Translate({0.001f, 0, 0}); }
};

Routine Doze() {
    for (;;) co_await Seconds(5);
}

// 2,000 objects, 200 ticking components, 100 waiting routines and 100 tweens.
void BusyFrame(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 200; ++i) {
        SceneObject& root = SceneObject::Create("walker");
        Walker& walker = root.Add<Walker>();
        for (int child = 0; child < 9; ++child) root.AddChild("part");
        // Odd walkers alone go on, so 100 of the 200 get a routine and a tween. Both repeat
        // without end, which keeps the load steady however long it runs.
        if (i % 2 == 0) continue;
        walker.StartRoutine(Doze());
        Tweens::Scale(root.transform.Child(0), 2, 1).SetLoops(-1, LoopType::Yoyo);
    }
    for ([[maybe_unused]] const auto& iteration : state) scene.RunFrame(1.0f / 60);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
