#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/resources/resource_manager.h"

namespace Game {

// Follows the loads of a set of paths as one. It must be owned by a shared pointer, and keeps itself alive meanwhile.
class ResourceManager::MultiAssetLoader : public std::enable_shared_from_this<MultiAssetLoader> {
 public:
  using PathHandler = std::function<void(const std::string& path, AssetPointer asset)>;

  // The wait for the last load is a task of `host`.
  MultiAssetLoader(std::vector<std::string> paths, engine::Component& host) : m_Mono(host), m_Paths(std::move(paths)) {}

  // Any of the three may be empty. Cached assets are reported inside the call.
  void LoadAssetsAsync(PathHandler onOneFinish, engine::Action onAllFinish, ProgressHandler onTotalProgress);

 private:
  struct AssetLoadingInfo {
    bool isFinished = false;
    float progress = 0;
  };

  void ResetLoadingInfos();
  void RecordFinish(const std::string& path);
  void RecordProgress(const std::string& path, float progress);
  static engine::Task _CheckLoading(std::shared_ptr<MultiAssetLoader> self, engine::Action onAllFinish,
                                    ProgressHandler onTotalProgress);

  engine::Ref<engine::Component> m_Mono;
  std::vector<std::string> m_Paths;
  std::map<std::string, AssetLoadingInfo> m_FinishedDic;
  bool m_IsAllFinish = false;
  float m_TotalProgress = 0;
};

}  // namespace Game
