#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/assets.h"

namespace engine {

// Resource files packed into one file, which is loaded on demand and is no part of the packaged resources.
// The file is a MessagePack map from each file's name, extension included, to its bytes.
class AssetBundle : public Asset {
 public:
  using Files = std::map<std::string, std::string, std::less<>>;

  // The application's package, and the folder in it that holds bundles.
  static std::filesystem::path PackagePath();
  static std::filesystem::path StreamingFolder();

  // Reads a bundle on the worker thread from "file://PATH", or from "jar:file://PACKAGE!/assets/NAME" for a file in
  // the streaming folder. The request ends without an asset when the address holds no bundle.
  static std::shared_ptr<const AssetRequest> LoadAsync(std::string_view address);

  // The bytes of a bundle file.
  static std::string Pack(const Files& files);

  explicit AssetBundle(Files files) : files_(std::move(files)) {}

  // The name may leave the extension out. Null when there is no such file or it is not a T.
  template <class T = Asset>
  std::shared_ptr<T> Load(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(LoadAny(name));
  }

 private:
  std::shared_ptr<Asset> LoadAny(std::string_view name) const;

  Files files_;
};

// Says which bundles there are and which others each one needs. In a bundle it is a ".manifest" file: a JSON object
// from each bundle's name to the names of those that it needs directly.
class BundleManifest : public Asset {
 public:
  using Dependencies = std::map<std::string, std::vector<std::string>, std::less<>>;

  explicit BundleManifest(Dependencies direct) : direct_(std::move(direct)) {}

  std::vector<std::string> BundleNames() const;

  // What the bundle needs at any depth, nearest first and without the bundle itself.
  std::vector<std::string> AllDependencies(std::string_view bundleName) const;

 private:
  Dependencies direct_;
};

}  // namespace engine
