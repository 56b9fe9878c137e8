/*
 * Gives the asset registry and the template registry a builder function and a path each, so that
 * the model table and the voxel controller can be made from here on.
 */
#include "voxel/voxel_resources.h"

#include <memory>

#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "voxel/look/voxel_materials.h"
#include "voxel/model/voxel_controller.h"
#include "voxel/voxel_assets.h"

using namespace engine;
using namespace VoxelEngine2;

namespace {

std::shared_ptr<VoxelAssets> ModelTable() {
  auto table = std::make_shared<VoxelAssets>();
  table->voxelFiles = Assets::LoadAll<Blob>(kVoxelModelFolder);
  return table;
}

Node ControllerTemplate() {
  return Node(kVoxelControllerPath).With<VoxelController>([](VoxelController& controller) {
    controller.voxelMat = NewPaintingMaterial();
    controller.voxelTransparentMat = NewModelMaterial();
    controller.CalculateAO = true;
    controller.AOStrength = kCornerShade;
  });
}

}  // namespace

void RegisterVoxelResources() {
  // Goes before the template is registered, so that its builder, which makes both materials,
  // cannot run ahead of the shaders.
  RegisterShaders();
  Assets::Register(kVoxelTablePath, ModelTable);
  Template::Register(kVoxelControllerPath, ControllerTemplate);
}
