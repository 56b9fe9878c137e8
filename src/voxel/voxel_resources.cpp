#include "voxel/voxel_resources.h"

#include <memory>

#include "engine/resources/assets.h"
#include "voxel/voxel_assets.h"

using namespace engine;

namespace {

std::shared_ptr<VoxelAssets> ModelTable() {
  auto table = std::make_shared<VoxelAssets>();
  table->voxelFiles = Assets::LoadAll<Blob>(kVoxelModelFolder);
  return table;
}

}  // namespace

void RegisterVoxelResources() { Assets::Register(kVoxelTablePath, ModelTable); }
