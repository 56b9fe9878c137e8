/*
 * Serves assets by path from a cache that blocking and asynchronous loads both fill. A blocking
 * load tries the bundles and then the packaged resources; an asynchronous one is registered by
 * path, so that later requests can join it. An asset is cached only if it passes the type test of
 * the request that started its load.
 */
#include "framework/resources/resource_manager.h"

#include <ranges>
#include <utility>

#include "engine/resources/assets.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/asset_load_info.h"
#include "framework/resources/multi_asset_loader.h"
#include "framework/resources/resource_define.h"

using namespace engine;

namespace Game {

void ResourceManager::OnInit() {
  Object().KeepAcrossScenes();
  Object().HideFromHierarchy();
}

ResourceManager::AssetPointer ResourceManager::Cached(std::string_view path) {
  const auto entry = m_AssetsDic.find(path);
  if (entry == m_AssetsDic.end()) return nullptr;
  if (Exists(entry->second)) return entry->second;
  // The asset no longer exists, so its entry is dropped and the caller goes on to load it again.
  m_AssetsDic.erase(entry);
  return nullptr;
}

ResourceManager::AssetPointer ResourceManager::LoadAny(std::string_view path, TypeTest isWanted) {
  if (path.empty()) return nullptr;
  if (AssetPointer cached = Cached(path)) return cached;
  AssetPointer asset = GetAnyFromAssetBundle(path);
  // A bundle asset of the wrong type counts as a miss too, so the packaged resources still get
  // their turn.
  if (!isWanted(asset)) asset = Assets::Load(WithoutExtension(path));
  if (!isWanted(asset)) return nullptr;
  return m_AssetsDic[std::string(path)] = asset;
}

ResourceManager::AssetPointer ResourceManager::GetAnyFromAssetBundle(std::string_view pathInResources) {
  const AssetBundleManager& bundles = AssetBundleManager::Instance();
  const std::optional<std::string> name = bundles.TryGetAssetBundleName(pathInResources);
  const auto bundle = name ? bundles.GetAssetBundle(*name) : nullptr;
  // The bundle is asked for the last part only: "ui/icons/star" gives "star". Without a slash,
  // npos + 1 wraps to 0 and the whole path is used.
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
    // Removed before the handler runs, so that a handler asking for the same path again finds the
    // cache or starts a new load instead of joining this finished one.
    m_LoadingAssetDic.erase(path);
    onFinish(asset);
  };
  load->AddCallback(cacheAndFinish, std::move(onProgress));
  StartTask(load->LoadAssetAsync());
}

void ResourceManager::LoadMultiAsync(const Handlers& loadInfo, Action onAllFinish, ProgressHandler onTotalProgress) {
  if (loadInfo.empty()) return;
  const auto paths = std::views::keys(loadInfo);
  const auto loader = std::make_shared<MultiAssetLoader>(std::vector(paths.begin(), paths.end()), *this);
  // The handlers are copied because the loads may outlast this call; copies of the function share
  // one map.
  const auto deliver = [handlers = std::make_shared<const Handlers>(loadInfo)](const std::string& path,
                                                                               AssetPointer asset) {
    if (const FinishHandler<>& handler = handlers->at(path)) handler(std::move(asset));
  };
  loader->LoadAssetsAsync(deliver, std::move(onAllFinish), std::move(onTotalProgress));
}

void ResourceManager::Clear() {
  // A load that still answered would put its asset back into the emptied cache.
  for (const auto& [path, load] : m_LoadingAssetDic) load->Abort();
  m_LoadingAssetDic.clear();
  m_AssetsDic.clear();
}

}  // namespace Game
