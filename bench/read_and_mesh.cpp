#include <benchmark/benchmark.h>

#include <string>

#include "bench/options.h"
#include "voxel/file/vox_writer.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/meshing/voxel_helper.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

// A solid, striped ball that fills a 126-cube: a million voxels and 75,000 faces, most of them with darkened corners.
std::string Ball() {
  constexpr int kSize = 126;
  constexpr float kRadius = kSize / 2.0f;
  VoxelGrid grid{Vec3i(kSize)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      for (int z = 0; z < kSize; ++z) {
        if (glm::length(Vec3(x, y, z) + 0.5f - kRadius) <= kRadius) grid.Set({x, y, z}, y / 8);
      }
    }
  }
  return WriteVox(grid, kBlankPalette);
}

// From a file's bytes to the full model's sub-meshes, with ambient occlusion.
void ReadAndMesh(benchmark::State& state) {
  const std::string bytes = bench::options.model ? *bench::options.model : Ball();
  int faces = 0;
  try {
    for (auto _ : state) {
      VoxelParse reader;
      if (!reader.ParseInternal(bytes)) throw VoxError("the file holds no model");
      VoxelHelper mesher(*reader.Grid(), reader.Colors());
      mesher.setDebugInfo(false, true, kBlack, 0.25f);
      faces = 0;
      for (const SubMesh& mesh : mesher.BuildChunkUnlimit()) faces += mesh.FaceCount();
    }
  } catch (const VoxError& error) {
    state.SkipWithError(error.what());
  }
  state.counters["faces"] = faces;
}
BENCHMARK(ReadAndMesh)->Unit(benchmark::kMillisecond);

}  // namespace
