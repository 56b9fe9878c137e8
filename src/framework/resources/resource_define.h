#pragma once

#include <string>
#include <string_view>

namespace Game {

// Where the asset-bundle table and the bundles lie. Folders end with "/".
struct ResourceDefine {
  static constexpr std::string_view Path_ConfigFile_InResources = "Config/build_info_temp";

  static std::string StreamingAssetsPath();
  static std::string AssetBundleDataPath();
  // The bundle that holds the manifest is named after the bundles' folder.
  static std::string ManifestBundleName() { return "AssetBundles"; }

  // The address under which the engine loads a file of the streaming folder.
  static std::string MakeStreamingAssetsPathForWWW(std::string_view path);
};

// The resource path without the extension of its last part.
std::string WithoutExtension(std::string_view path);

}  // namespace Game
