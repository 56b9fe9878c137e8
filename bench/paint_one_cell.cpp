#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "voxel/file/vox_writer.h"
#include "voxel/model/voxel_controller.h"
#include "voxel/voxel_resources.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

// Painting a cell and submitting it, on a square face with that many cells to a side. The size should not matter.
void PaintOneCell(benchmark::State& state) {
  const int side = state.range(0);
  VoxelGrid wall({side, side, 1});
  for (int cell = 0; cell < side * side; ++cell) wall.Set({cell % side, cell / side, 0}, 0);

  const Engine runner(Platform{});
  RegisterVoxelResources();
  VoxelController& controller = VoxelController::Instance();
  controller.ParseExternal(WriteVox(wall, kBlankPalette));

  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % side;
    controller.PaintedBlock({step, step, 0});
    controller.SubmitPaintedChunkColors();
  }
}
BENCHMARK(PaintOneCell)->Arg(32)->Arg(128);

}  // namespace
