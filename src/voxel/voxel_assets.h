#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

// The table of models: the bytes of each one's ".vox" file, by the model's name.
class VoxelAssets : public engine::Asset {
 public:
  // Builds the table anew from voxelFiles. Throws when two of them have the same name.
  void InitDict();

  // Nothing for a name that the table lacks. The bytes last until the table is built again.
  std::optional<std::string_view> GetFile(std::string_view name) const;

  // Each is named after its model.
  std::vector<std::shared_ptr<engine::Blob>> voxelFiles;

 private:
  std::map<std::string, std::shared_ptr<engine::Blob>, std::less<>> voxelFileDict;
};
