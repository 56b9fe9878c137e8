/*
 * Builds the addresses of bundle files, inside the package on Android and in the streaming folder
 * elsewhere.
 */
#include "framework/resources/resource_define.h"

#include <filesystem>

#include "engine/device/device.h"
#include "engine/resources/asset_bundle.h"

using namespace engine;

namespace Game {

std::string ResourceDefine::StreamingAssetsPath() {
  return Device::IsAndroid() ? AssetBundle::PackagePath().string() + "!/assets/"
                             : AssetBundle::StreamingFolder().string() + "/";
}

std::string ResourceDefine::AssetBundleDataPath() { return StreamingAssetsPath() + ManifestBundleName() + "/"; }

std::string ResourceDefine::MakeStreamingAssetsPathForWWW(std::string_view path) {
  return std::string(Device::IsAndroid() ? "jar:file://" : "file://").append(path);
}

// Only the last part loses its ending: "ui.v2/star.png" becomes "ui.v2/star", and a path without
// one stays as it is.
std::string WithoutExtension(std::string_view path) { return std::filesystem::path(path).replace_extension(); }

}  // namespace Game
