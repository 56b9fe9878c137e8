#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "framework/singleton.h"
#include "voxel/model/full_model.h"

namespace VoxelEngine2 {

// Reads a ".vox" file and builds its full model at once, with no painting face. The file's (x, y, z) is the cell
// (y, z, x), so the model lies on its side, mirrored, until AdjustPos turns it to the front.
class VoxelExport final : public Game::VendraSingleton<VoxelExport>, public FullModel {
 public:
  VoxelExport() : FullModel({.Xc = {0, 0, 1}, .Yc = {1, 0, 0}, .Zc = {0, 1, 0}}) {}

  // Adds a model beside any earlier one; without bytes it does nothing. Throws a VoxError on a malformed file.
  void ParseInternal(std::optional<std::string_view> bytes);
  void ParseExternal(std::optional<std::string_view> bytes) { ParseInternal(bytes); }
  void Parse() {}
  void GenerateBox() {}

  // Puts the model under `box`, at a place that follows from the world position of `boxParent`.
  void AdjustPos(engine::Vec3 position, const engine::SceneObject& boxParent, engine::SceneObject& box);

 private:
  void OnInit() override { MakeMaterials(); }
  engine::SceneObject& OwnObject() const override { return Object(); }

  // In whole cells.
  engine::Vec3 CenterOf(engine::Vec3i size) const override { return size / 2; }
};

}  // namespace VoxelEngine2
