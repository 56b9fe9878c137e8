#include "framework/resources/resource_manager.h"

#include <algorithm>

#include "engine/resources/assets.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/resource_define.h"

using namespace engine;

namespace Game {

// One asynchronous load and all who wait for it.
class ResourceManager::AssetLoadInfo {
 public:
  explicit AssetLoadInfo(std::string path) : m_Path(std::move(path)) {}

  void AddCallback(FinishHandler<> onFinish, ProgressHandler onProgress) {
    if (onFinish) m_OnFinish.Add(std::move(onFinish));
    if (onProgress) m_OnProgress.Add(std::move(onProgress));
  }

  void Abort() { m_IsAbort = true; }

  static Task LoadAssetAsync(std::shared_ptr<AssetLoadInfo> self) {
    const auto request = Assets::LoadAsync(self->m_Path);
    while (!request->isDone) {
      self->m_OnProgress(request->Progress());
      co_await NextFrame();
      if (self->m_IsAbort) co_return;
    }
    self->m_OnProgress(1);
    self->m_OnFinish(request->asset);
  }

 private:
  std::string m_Path;
  bool m_IsAbort = false;
  Event<void(AssetPointer)> m_OnFinish;
  Event<void(float)> m_OnProgress;
};

// Follows the loads of a set of paths as one.
class ResourceManager::MultiAssetLoader : public std::enable_shared_from_this<MultiAssetLoader> {
 public:
  MultiAssetLoader(ResourceManager& host, ProgressHandler onTotalProgress)
      : m_Mono(host), onTotalProgress_(std::move(onTotalProgress)) {}

  void LoadAssetsAsync(const std::map<std::string, FinishHandler<>>& loadInfo, Action onAllFinish) {
    for (const auto& [path, handler] : loadInfo) m_FinishedDic[path] = {};
    const auto self = shared_from_this();
    for (const auto& [path, handler] : loadInfo) {
      const auto finish = [self, path, handler](const AssetPointer& asset) {
        if (handler) handler(asset);
        self->RecordFinish(path);
      };
      m_Mono->LoadAsync<Asset>(path, finish, [self, path](float progress) { self->RecordProgress(path, progress); });
    }
    m_Mono->StartTask(_CheckLoading(self, std::move(onAllFinish)));
  }

 private:
  struct AssetLoadingInfo {
    bool isFinished = false;
    float progress = 0;
  };

  void RecordFinish(const std::string& path) {
    m_FinishedDic[path].isFinished = true;
    m_IsAllFinish = std::ranges::all_of(m_FinishedDic, [](const auto& entry) { return entry.second.isFinished; });
  }

  void RecordProgress(const std::string& path, float progress) {
    m_FinishedDic[path].progress = progress;
    float sum = 0;
    for (const auto& [_, info] : m_FinishedDic) sum += info.progress;
    ReportTotal(sum / static_cast<float>(m_FinishedDic.size()));
  }

  void ReportTotal(float progress) {
    m_TotalProgress = progress;
    if (onTotalProgress_) onTotalProgress_(progress);
  }

  static Task _CheckLoading(std::shared_ptr<MultiAssetLoader> self, Action onAllFinish) {
    while (!self->m_IsAllFinish) co_await NextFrame();
    if (self->m_TotalProgress < 1) self->ReportTotal(1);
    if (onAllFinish) onAllFinish();
  }

  Ref<ResourceManager> m_Mono;
  ProgressHandler onTotalProgress_;
  std::map<std::string, AssetLoadingInfo> m_FinishedDic;
  bool m_IsAllFinish = false;
  float m_TotalProgress = 0;
};

void ResourceManager::OnInit() {
  Object().KeepAcrossScenes();
  Object().HideFromHierarchy();
}

ResourceManager::AssetPointer ResourceManager::Cached(std::string_view path) {
  const auto entry = m_AssetsDic.find(path);
  if (entry == m_AssetsDic.end()) return nullptr;
  if (Exists(entry->second)) return entry->second;
  m_AssetsDic.erase(entry);
  return nullptr;
}

ResourceManager::AssetPointer ResourceManager::LoadAny(std::string_view path, TypeTest isWanted) {
  if (path.empty()) return nullptr;
  if (AssetPointer cached = Cached(path)) return cached;
  AssetPointer asset = GetAnyFromAssetBundle(path);
  if (!isWanted(asset)) asset = Assets::Load(WithoutExtension(path));
  if (!isWanted(asset)) return nullptr;
  return m_AssetsDic[std::string(path)] = asset;
}

ResourceManager::AssetPointer ResourceManager::GetAnyFromAssetBundle(std::string_view pathInResources) {
  const AssetBundleManager& bundles = AssetBundleManager::Instance();
  const std::optional<std::string> name = bundles.TryGetAssetBundleName(pathInResources);
  const auto bundle = name ? bundles.GetAssetBundle(*name) : nullptr;
  return bundle ? bundle->Load(pathInResources.substr(pathInResources.rfind('/') + 1)) : nullptr;
}

void ResourceManager::LoadAnyAsync(const std::string& path, TypeTest isWanted, FinishHandler<> onFinish,
                                   ProgressHandler onProgress) {
  if (path.empty()) return onFinish(nullptr);
  if (const AssetPointer cached = Cached(path)) {
    if (onProgress) onProgress(1);
    return onFinish(cached);
  }
  if (const auto running = m_LoadingAssetDic.find(path); running != m_LoadingAssetDic.end()) {
    return running->second->AddCallback(std::move(onFinish), std::move(onProgress));
  }

  const auto load = m_LoadingAssetDic[path] = std::make_shared<AssetLoadInfo>(path);
  const auto cacheAndFinish = [this, path, isWanted, onFinish](const AssetPointer& asset) {
    if (isWanted(asset)) m_AssetsDic[path] = asset;
    m_LoadingAssetDic.erase(path);
    onFinish(asset);
  };
  load->AddCallback(cacheAndFinish, std::move(onProgress));
  StartTask(AssetLoadInfo::LoadAssetAsync(load));
}

void ResourceManager::LoadMultiAsync(const std::map<std::string, FinishHandler<>>& loadInfo, Action onAllFinish,
                                     ProgressHandler onTotalProgress) {
  if (loadInfo.empty()) return;
  std::make_shared<MultiAssetLoader>(*this, std::move(onTotalProgress))
      ->LoadAssetsAsync(loadInfo, std::move(onAllFinish));
}

void ResourceManager::Clear() {
  for (const auto& [path, load] : m_LoadingAssetDic) load->Abort();
  m_LoadingAssetDic.clear();
  m_AssetsDic.clear();
}

}  // namespace Game
