/*
 * Finds a model's file by name in a map built from the list of files; until InitDict has run, a
 * lookup gives nothing.
 */
#include "voxel/voxel_assets.h"

#include <stdexcept>

void VoxelAssets::InitDict() {
  voxelFileDict.clear();
  for (const auto& file : voxelFiles) {
    if (!voxelFileDict.emplace(file->Name(), file).second) {
      throw std::invalid_argument("Two voxel models are named " + file->Name());
    }
  }
}

std::optional<std::string_view> VoxelAssets::GetFile(std::string_view name) const {
  const auto found = voxelFileDict.find(name);
  // An empty name gives nothing, even if a nameless file is in the table.
  if (name.empty() || found == voxelFileDict.end()) return std::nullopt;
  return found->second->Bytes();
}
