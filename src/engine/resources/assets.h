#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

// A load that is under way. It ends in a later frame, with no asset when the path names none.
struct AssetRequest {
  bool isDone = false;
  std::shared_ptr<Asset> asset;

  float Progress() const { return isDone ? 1 : 0; }
};

// The game's packaged resources, by path without extension, such as "Sounds/button". A resource is a file below the
// resource folder or is made by a registered builder. It is made once and then shared. No path can leave the folder.
class Assets {
 public:
  using Builder = std::function<std::shared_ptr<Asset>()>;

  // A builder comes before a file of the same path, and replaces an earlier builder.
  static void Register(std::string path, Builder builder);

  // Null when there is no such resource or it is not a T.
  template <class T = Asset>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAny(path));
  }

  // Every T in a folder and below it, in the order of their paths.
  template <class T = Asset>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder)) {
      if (std::shared_ptr<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  // Reads the file on the worker thread. What it reads is not kept for later loads.
  static std::shared_ptr<const AssetRequest> LoadAsync(std::string path);

  // The paths of the resources in a folder and below it, in order. The empty folder lists all.
  static std::vector<std::string> List(std::string_view folder);

 private:
  friend class Engine;
  static std::shared_ptr<Asset> LoadAny(std::string_view path);
  static void Reset();
};

}  // namespace engine
