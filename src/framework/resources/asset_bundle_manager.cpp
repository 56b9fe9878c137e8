#include "framework/resources/asset_bundle_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/resources/resource_define.h"

using namespace engine;

namespace Game {
namespace {

constexpr std::string_view kManifestAsset = "AssetBundleManifest";

// False when the list has the name already.
bool AppendOnce(AssetBundleManager::Names& names, const std::string& name) {
  if (std::ranges::count(names, name) != 0) return false;
  names.push_back(name);
  return true;
}

template <class Map>
Map::mapped_type ValueAt(const Map& map, std::string_view key) {
  const auto entry = map.find(key);
  return entry != map.end() ? entry->second : typename Map::mapped_type();
}

}  // namespace

void AssetBundleManager::OnInit() {
  Object().KeepAcrossScenes();
  Object().HideFromHierarchy();
  InitAssetConfig();
}

void AssetBundleManager::InitAssetConfig() {
  m_AssetConfigList = AssetConfigTools::LoadAssetBundleConfig().value_or(std::vector<AssetConfig>());
  for (const AssetConfig& record : m_AssetConfigList) m_AssetConfigDic.try_emplace(record.pathInResources, record);
}

std::optional<std::string> AssetBundleManager::TryGetAssetBundleName(std::string_view pathInResources) const {
  if (pathInResources.empty()) return std::nullopt;
  if (WithoutExtension(pathInResources) == pathInResources) {
    for (const AssetConfig& record : m_AssetConfigList) {
      if (WithoutExtension(record.pathInResources) == pathInResources) return record.bundleName;
    }
  } else if (const auto entry = m_AssetConfigDic.find(pathInResources); entry != m_AssetConfigDic.end()) {
    return entry->second.bundleName;
  }
  return std::nullopt;
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetAssetBundle(std::string_view assetBundleName) const {
  return ValueAt(m_AssetBundlesDic, assetBundleName);
}

AssetBundleManager::Names AssetBundleManager::GetDependencies(std::string_view assetBundleName) const {
  return ValueAt(m_DependenciesDic, assetBundleName);
}

void AssetBundleManager::GetAllDependenciesDeep(const std::string& assetBundleName, Names& dependsList) const {
  if (dependsList.empty() && !assetBundleName.empty()) dependsList.push_back(assetBundleName);
  Names fresh;
  for (const std::string& needed : GetDependencies(assetBundleName)) {
    if (AppendOnce(dependsList, needed)) fresh.push_back(needed);
  }
  for (const std::string& needed : fresh) GetAllDependenciesDeep(needed, dependsList);
}

AssetBundleManager::Names AssetBundleManager::WithDependencies(const Names& assetBundleNames) const {
  Names all;
  for (const std::string& name : assetBundleNames) {
    AppendOnce(all, name);
    GetAllDependenciesDeep(name, all);
  }
  return all;
}

std::string AssetBundleManager::GetPath(std::string_view bundleName) {
  return ResourceDefine::AssetBundleDataPath().append(bundleName);
}

void AssetBundleManager::LoadBundlesFromDisk(Names paths, BundlesHandler onFinishLoad) {
  if (onFinishLoad) StartTask(_LoadBundlesFromDisk(std::move(paths), std::move(onFinishLoad)));
}

Task AssetBundleManager::_LoadBundlesFromDisk(Names paths, BundlesHandler onFinishLoad) {
  Bundles loaded;
  for (const std::string& path : paths) {
    if (path.empty() || loaded.contains(path)) continue;
    const auto request = AssetBundle::LoadAsync(ResourceDefine::MakeStreamingAssetsPathForWWW(path));
    while (!request->isDone) co_await NextFrame();
    if (auto bundle = std::dynamic_pointer_cast<AssetBundle>(request->asset)) loaded[path] = std::move(bundle);
  }
  onFinishLoad(loaded);
}

void AssetBundleManager::LoadManifest(ManifestHandler onFinish) {
  if (!onFinish) onFinish = [](auto) {};
  if (m_ManifestBundle) return onFinish(m_ManifestBundle);
  const std::string path = GetPath(ResourceDefine::ManifestBundleName());
  LoadBundlesFromDisk({path}, [this, path, onFinish](const Bundles& loaded) {
    const auto bundle = ValueAt(loaded, path);
    m_ManifestBundle = bundle ? bundle->Load<BundleManifest>(kManifestAsset) : nullptr;
    onFinish(m_ManifestBundle);
  });
}

void AssetBundleManager::InitDependencies(Action onFinish) {
  LoadManifest([this, onFinish](const std::shared_ptr<BundleManifest>& manifest) {
    if (manifest) {
      m_AllBundleNames = manifest->BundleNames();
      for (const std::string& name : m_AllBundleNames) {
        m_DependenciesDic.try_emplace(name, manifest->AllDependencies(name));
      }
    }
    if (onFinish) onFinish();
  });
}

void AssetBundleManager::LoadAssetBundles(Names assetBundleNames, bool includeDepends, Action onFinish) {
  Names missing = includeDepends ? WithDependencies(assetBundleNames) : std::move(assetBundleNames);
  std::erase_if(missing, [this](const std::string& name) { return m_AssetBundlesDic.contains(name); });
  Names paths;
  for (const std::string& name : missing) paths.push_back(GetPath(name));

  LoadBundlesFromDisk(std::move(paths), [this, missing, onFinish](const Bundles& loaded) {
    for (const std::string& name : missing) {
      if (auto bundle = ValueAt(loaded, GetPath(name))) m_AssetBundlesDic.try_emplace(name, std::move(bundle));
    }
    if (onFinish) onFinish();
  });
}

Task AssetBundleManager::LoadAllAssetBundles() {
  Log::Info("初始化 AssetBundle 的依赖");
  // Shared, because the loads go on when this task is stopped.
  const auto isDone = std::make_shared<bool>(false);
  const Action finish = [isDone] { *isDone = true; };
  InitDependencies([this, finish] {
    if (!m_ManifestBundle) {
      Log::Info("AssetBundleManifest 获取失败");
      return finish();
    }
    Log::Info("开始加载 AssetBundle, count = {0}", m_AllBundleNames.size());
    LoadAssetBundles(m_AllBundleNames, true, finish);
  });
  while (!*isDone) co_await NextFrame();
  Log::Info("AssetBundle 加载完毕, count = {0}", m_AssetBundlesDic.size());
}

}  // namespace Game
