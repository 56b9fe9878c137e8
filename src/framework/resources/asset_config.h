#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// One line of the asset-bundle table: which bundle holds a resource.
struct AssetConfig {
  // With or without its extension.
  std::string pathInResources;
  std::string bundleName;

  bool operator==(const AssetConfig&) const = default;
};

// Reads the asset-bundle table, whose lines are "path|bundle". A line without both is skipped.
struct AssetConfigTools {
  // Both give nothing when there is no table or it is empty.
  static std::optional<std::vector<AssetConfig>> LoadAssetBundleConfig();
  static std::optional<std::vector<AssetConfig>> ParseConfig(std::string_view text);
};

}  // namespace Game
