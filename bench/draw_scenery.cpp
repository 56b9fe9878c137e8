#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/engine.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/renderer.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "game/scenery/assets_creat_scene.h"
#include "host/gles/gl_window.h"
#include "templates/scenery/scenery.h"

using namespace engine;

namespace {

constexpr const char* kScenes[] = {"Dream Town", "Dream Island", "Dream Home"};
constexpr float kFieldOfView = 63;

SceneObject& FullScene(int number) {
  SceneObject& scene = Assets::Load<Template>(std::string("ScenePrefab/") + kScenes[number])->Instantiate();
  for (SceneObject& model : scene.ChildAt(0).Children()) model.SetActive(true);
  return scene;
}

// Reading and meshing a scene's terrain, its decorations and all its models.
void BuildScenery(benchmark::State& state) {
  const Engine engine({.resources = ORVELLA_RESOURCES});
  templates::RegisterScenery();
  for (auto _ : state) FullScene(state.range(0)).DestroyNow();
  state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(BuildScenery)->DenseRange(0, std::size(kScenes) - 1)->Unit(benchmark::kMillisecond);

// A frame of 540 by 960 pixels, with sky, shadows and fog, while the camera circles a full scene from its entry view.
// The CPU time is that of all the renderer's threads together.
void DrawScenery(benchmark::State& state) {
  host::GlWindow window({.isOffscreen = true});
  const Engine engine({.resources = ORVELLA_RESOURCES, .graphics = &window.Device()});
  templates::RegisterScenery();
  FullScene(state.range(0));

  const auto look = Assets::Load<AssetsCreatScene>(AssetsCreatScene::kPath)->GetCreataScene(state.range(0)).value();
  Environment::Current() = {.sky = look.material, .hasFog = true};
  Camera& camera = Node("camera").Position(look.Pos).Rotation(look.Rota).Instantiate().Add<Camera>();
  camera.clearMode = look.Flag;
  camera.fieldOfView = kFieldOfView;

  const auto drawFrame = [&] {
    camera.Object().TurnAround(Vec3(0), kUp, 7);
    Renderer::DrawFrame(window.DrawableSize());
    window.Present();
  };
  // The first frame compiles, uploads and draws the shadows.
  drawFrame();
  const host::Statistics before = window.GetStatistics();
  auto fastest = std::chrono::steady_clock::duration::max();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    drawFrame();
    fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
  }
  const host::Statistics after = window.GetStatistics();
  // On a busy machine, this says more than the mean.
  state.counters["fastest_ms"] = std::chrono::duration<double, std::milli>(fastest).count();
  const auto perFrame = [&](size_t count) { return benchmark::Counter(count, benchmark::Counter::kAvgIterations); };
  state.counters["draws"] = perFrame(after.drawCalls - before.drawCalls);
  state.counters["indices"] = perFrame(after.drawnIndices - before.drawnIndices);
  for (const MeshView* view : MeshView::Live()) state.counters["triangles"] += view->mesh->Indices().size() / 3;
  state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(DrawScenery)
    ->DenseRange(0, std::size(kScenes) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
