// What the graphics driver does for the start before the first frame, besides opening its window: the interface
// rehearsed, mipmapped picture included. Once, as the start does it, since the driver keeps what it compiled.

#include <benchmark/benchmark.h>

#include "engine/render/gl/gl_surface.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/rehearsal.h"
#include "support/virtual_display.h"

namespace kb {
namespace {

void RehearseTheInterfaceInAFreshWindow(benchmark::State& state) {
    const VirtualDisplay display;
    for (auto _ : state) {
        state.PauseTiming();
        GlSurface surface(GlSurface::Kind::Window, "bench", 540, 960);
        state.ResumeTiming();
        surface.GetPainter().PaintToWindow(InterfaceRehearsal());
    }
}
BENCHMARK(RehearseTheInterfaceInAFreshWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb
