#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/light.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/node.h"
#include "host/gles/gl_window.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

// Steep hills of about 150,000 triangles, centred on the origin.
void AddHills() {
  constexpr Vec3i kSize{140, 30, 140};
  VoxelGrid grid(kSize);
  for (int x = 0; x < kSize.x; ++x) {
    for (int z = 0; z < kSize.z; ++z) {
      const float height = 15 + 14 * std::sin(x * 0.16f) * std::sin(z * 0.16f);
      for (int y = 0; y < height; ++y) grid.Set({x, y, z}, y);
    }
  }
  Palette palette = kBlankPalette;
  for (int y = 0; y < kSize.y; ++y) palette[y] = Lerp(Color::Hex(0x58b368), Color::Hex(0xf3e2b8), float(y) / kSize.y);
  VoxelHelper mesher(grid, palette);
  mesher.setDebugInfo(false, true, kBlack, 0.2f);
  for (SubMesh& quads : mesher.BuildChunkUnlimit()) {
    SceneObject& part = Node("hills").Position(Vec3(kSize) / -2.0f).Instantiate();
    auto& view = part.Add<MeshView>();
    view.mesh = ToMesh(std::move(quads));
    view.material = Material::Of(shaders::kStandard);
  }
}

// A frame of 540 by 960 pixels while the camera circles a scenery with sky, shadows and fog.
void DrawScenery(benchmark::State& state) {
  host::GlWindow window({.isOffscreen = true});
  const Engine engine({.graphics = &window.Device()});
  Environment::Current() = {.sky = Material::Of(shaders::kSky), .hasFog = true, .fogStart = 200, .fogEnd = 900};
  AddHills();
  Node("sun").Rotation({50, -30, 0}).Instantiate().Add<Light>().shadows = Shadows::Hard;
  SceneObject& eye = Node("camera").Position({0, 170, -200}).Rotation({40, 0, 0}).Instantiate();
  eye.Add<Camera>().clearMode = ClearMode::Sky;

  const auto drawFrame = [&] {
    eye.TurnAround(Vec3(0), kUp, 7);
    Renderer::DrawFrame(window.DrawableSize());
    window.Present();
  };
  // The first frame compiles, uploads and draws the shadows.
  drawFrame();
  for (auto _ : state) drawFrame();
  for (const MeshView* view : MeshView::Live()) state.counters["triangles"] += view->mesh->Indices().size() / 3;
}
BENCHMARK(DrawScenery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
