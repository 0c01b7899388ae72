// Draws an island of about 30,000 triangles at 540x960. With KNOCKABOUT_BENCH_PICTURES naming a folder, saves each
// case.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"

namespace kb {
namespace {

// Needs a living scene, as the object is created in it. The mesh is shared, so several objects can
// draw the same one, and the renderer is returned for further settings; the turn is in degrees
// about the vertical axis.
MeshRenderer& Place(std::shared_ptr<Mesh> mesh, Vec3 position, Color color = kWhite, float turn = 0) {
    SceneObject& object = SceneObject::Create("Thing");
    object.transform.SetPosition(position);
    object.transform.SetEuler({0, turn, 0});
    return object.Add<MeshRenderer>(std::move(mesh), Material::Lit(color));
}

void BuildIsland() {
    MeshBuilder island;
    // The disc is 0.6 high and centred at -0.3, so its top lies at y = 0, where the props and
    // figures stand.
    island.Sides(40).Cylinder(7, 0.6f, 0.2f).At(0, -0.3f, 0).Paint(Color::Hex(0x8fd95a));
    island.Sides(12).Lathe({{0, -6}, {2.5f, -5}, {5.5f, -2.5f}, {6.7f, -0.5f}}).Faceted().Paint(Color::Hex(0xb9825a));
    // With the ground out of it, the props and figures are left to cast the shadows.
    Place(island.Build(), {}).castsShadows = false;

    MeshBuilder props;
    props.Box({1, 1, 1}, 0.1f).Turned(0, 30, 0).At(-1.6f, 0.5f, 3.2f).Paint(Color::Hex(0xe8a85c));
    props.Torus(0.5f, 0.18f).At(1.7f, 0.18f, -3.2f).Paint(Color::Hex(0xff7ab0));
    props.Cone(0.4f, 1).At(-1.5f, 0.5f, -3).Paint(Color::Hex(0xff7b2e));
    props.Extrude(Outlines::Star(5, 0.7f, 0.35f), 0.3f, 0.08f).At(0, 0.4f, -4).Paint(Color::Hex(0xffd83a));
    props.Sides(24).Box({1.2f, 0.6f, 0.7f}, 0.2f).At(1.3f, 0.3f, 4).Paint(kWhite);
    // Fewer sides from here on, as the 40 posts would otherwise multiply the triangle count. They
    // stand 0.5 inside the rim of radius 7.
    props.Sides(8);
    for (const Vec2& post : Outlines::Polygon(40, 6.5f)) props.Capsule(0.15f, 1).At(post.x, 0.3f, post.y);
    Place(props.Build(), {});
}

void BuildFigures() {
    MeshBuilder figure;
    figure.Sides(24).Sphere(0.36f).At(0, 1.35f, 0).Capsule(0.28f, 0.8f).At(0, 0.8f, 0).Sides(16);
    figure.Limb({0.28f, 1, 0}, {0.5f, 0.75f, 0.2f}, 0.1f, 0.15f).Mirrored();
    figure.Limb({0.14f, 0.5f, 0}, {0.18f, 0.12f, 0}, 0.13f, 0.12f).Mirrored();
    figure.Sphere(0.17f).At(0.5f, 0.75f, 0.25f).Mirrored();
    figure.Sides(12).Sphere(0.06f).At(0.13f, 1.42f, 0.31f).Mirrored().Paint(kBlack);
    const auto mesh = figure.Build();
    const std::uint32_t colors[] = {0xff5a4d, 0x3d9bff, 0xffc933, 0xa86bff, 0x2fd6b5, 0xff8ac2, 0xff9433, 0xf5f5f5};
    const std::vector<Vec2> places = Outlines::Polygon(8, 1.9f);
    // All eight share one mesh and differ by material. The corners are 45 degrees apart, so each
    // figure turns 45 less than the last: 180, 135, 90 and so on.
    for (int i = 0; i < 8; ++i) Place(mesh, {places[i].x, 0, places[i].y}, Color::Hex(colors[i]), 180 - 45.0f * i);

    auto& sparks = SceneObject::Create("Sparks").Add<ParticleSystem>();
    sparks.transform.SetPosition(kUp);
    sparks.facing = ParticleSystem::Facing::Stretched;
    sparks.startSpeed = {4, 9};
    sparks.startSize = 0.12f;
    sparks.startColors = {kWhite, Color::Hex(0xffe066)};
    sparks.Emit(30);
}

// The four arguments are the shadow mode, anti-aliasing, the render scale in percent (85 becomes
// 0.85) and the field of view in degrees. The graphics settings are static and outlast a case, so
// each case sets both.
void DrawMatch(benchmark::State& state) {
    Scene scene;
    BuildIsland();
    BuildFigures();
    auto& light = SceneObject::Create("Sun").Add<Light>();
    light.transform.SetEuler({52, 55, 0});
    light.shadows = static_cast<LightShadows>(state.range(0));
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.fieldOfView = static_cast<float>(state.range(3));
    camera.sky = Sky{Color::Hex(0x58b4ff), Color::Hex(0xaee2ff), Color::Hex(0xfff0dc)};
    // About 47 units from the centre, where a field of 15 degrees spans some 12 units and one of
    // 30 about 25.
    camera.transform.SetPosition({0, 30, -36});
    camera.transform.LookAt({});
    Graphics::antiAliasing = state.range(1) != 0;
    Graphics::renderScale = static_cast<float>(state.range(2)) / 100;
    // A single step spreads the sparks; after it nothing moves, so the loop draws the same picture
    // each time.
    scene.RunFrame(0.1f);

    // Drawn once untimed, so that one-time setup stays out of the measurement.
    Graphics::DrawFrame();
    for (auto _ : state) Graphics::DrawFrame();
    state.counters["drawCalls"] = Graphics::DrawCalls();
    state.counters["triangles"] = Graphics::TrianglesDrawn();
    // Saved after the loop, so encoding and writing cost the result nothing. A name lists the
    // arguments in order, as in 1-1-95-15.png.
    if (const char* folder = std::getenv("KNOCKABOUT_BENCH_PICTURES")) {
        const auto name =
            fmt::format("{}-{}-{}-{}.png", state.range(0), state.range(1), state.range(2), state.range(3));
        Files::WriteSafely(FilePath(folder) / name, Graphics::CaptureScreen()->EncodePng());
    }
}

BENCHMARK(DrawMatch)
    ->ArgNames({"shadows", "antiAliasing", "scale", "fov"})
    ->Args({0, 0, 85, 15})
    ->Args({0, 0, 100, 15})
    ->Args({1, 0, 100, 15})
    ->Args({2, 0, 100, 15})
    ->Args({1, 1, 95, 15})
    ->Args({2, 1, 100, 15})
    ->Args({2, 1, 100, 30})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb
