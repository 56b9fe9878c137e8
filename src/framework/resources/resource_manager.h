#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"
#include "framework/singleton.h"

namespace Game {

// Loads assets by path and keeps them for the rest of the run. A path that names no asset of the type that is asked
// for gives null, without a word in the log, and is tried again the next time.
class ResourceManager : public VendraSingleton<ResourceManager> {
 public:
  class AssetLoadInfo;
  class MultiAssetLoader;

  template <class T = engine::Asset>
  using FinishHandler = std::function<void(std::shared_ptr<T>)>;
  // By path.
  using Handlers = std::map<std::string, FinishHandler<>>;
  // Gets values that rise from 0 to 1.
  using ProgressHandler = std::function<void(float)>;

  // From the cache, else from a loaded asset bundle, else from the packaged resources, where the path's extension
  // is ignored.
  template <class T = engine::Asset>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAny(path, Is<T>));
  }

  template <class T = engine::Asset>
  std::shared_ptr<T> GetFromAssetBundle(std::string_view pathInResources) {
    return std::dynamic_pointer_cast<T>(GetAnyFromAssetBundle(pathInResources));
  }

  // Takes the path as it is and asks no bundle. A cached asset is reported inside the call. Requests for one path
  // share one load, and are answered in the order they were made.
  template <class T = engine::Asset>
  void LoadAsync(const std::string& path, FinishHandler<T> onFinish, ProgressHandler onProgress = {}) {
    const auto finish = [onFinish](const AssetPointer& asset) {
      if (onFinish) onFinish(std::dynamic_pointer_cast<T>(asset));
    };
    LoadAnyAsync(path, Is<T>, finish, std::move(onProgress));
  }

  // Loads each path for its handler. With no paths nothing is called, not even `onAllFinish`.
  void LoadMultiAsync(const Handlers& loadInfo, engine::Action onAllFinish, ProgressHandler onTotalProgress = {});

  // Forgets every asset. Loads that are under way end without answering.
  void Clear();

 private:
  using AssetPointer = std::shared_ptr<engine::Asset>;
  using TypeTest = bool (*)(const AssetPointer&);

  template <class T>
  static bool Is(const AssetPointer& asset) {
    return dynamic_cast<T*>(asset.get()) != nullptr;
  }

  void OnInit() override;

  AssetPointer Cached(std::string_view path);
  AssetPointer LoadAny(std::string_view path, TypeTest isWanted);
  static AssetPointer GetAnyFromAssetBundle(std::string_view pathInResources);
  void LoadAnyAsync(const std::string& path, TypeTest isWanted, FinishHandler<> onFinish, ProgressHandler onProgress);

  std::map<std::string, AssetPointer, std::less<>> m_AssetsDic;
  std::map<std::string, std::shared_ptr<AssetLoadInfo>> m_LoadingAssetDic;
};

}  // namespace Game
