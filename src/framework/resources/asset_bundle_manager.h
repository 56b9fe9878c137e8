#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset_bundle.h"
#include "framework/resources/asset_config.h"
#include "framework/singleton.h"

namespace Game {

// Knows which asset bundle holds a resource, and loads bundles with all that they depend on.
// A bundle serves resources only once it has been loaded; nothing loads one unasked.
class AssetBundleManager : public VendraSingleton<AssetBundleManager> {
 public:
  using Names = std::vector<std::string>;
  using Bundles = std::map<std::string, std::shared_ptr<engine::AssetBundle>, std::less<>>;
  using BundlesHandler = std::function<void(const Bundles& byPath)>;
  using ManifestHandler = std::function<void(std::shared_ptr<engine::BundleManifest>)>;

  // A path without an extension matches the table's first line for that path with any extension.
  std::optional<std::string> TryGetAssetBundleName(std::string_view pathInResources) const;

  // Null for a bundle that is not loaded.
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(std::string_view assetBundleName) const;

  // These three know nothing before InitDependencies has finished.
  const Names& GetAllBundleNames() const { return m_AllBundleNames; }
  Names GetDependencies(std::string_view assetBundleName) const;
  // Appends what the list lacks. An empty list starts with the bundle itself.
  void GetAllDependenciesDeep(const std::string& assetBundleName, Names& dependsList) const;

  static std::string GetPath(std::string_view bundleName);

  // Reads one file at a time. A file that holds no bundle is missing from the result.
  void LoadBundlesFromDisk(Names paths, BundlesHandler onFinishLoad);

  // Each of these finishes inside the call when there is nothing left to read.
  void LoadManifest(ManifestHandler onFinish);
  void InitDependencies(engine::Action onFinish);
  void LoadAssetBundles(Names assetBundleNames, bool includeDepends, engine::Action onFinish);

  // Loads every bundle that the manifest lists.
  engine::Task LoadAllAssetBundles();

 private:
  void OnInit() override;
  void InitAssetConfig();
  Names WithDependencies(const Names& assetBundleNames) const;
  static engine::Task _LoadBundlesFromDisk(Names paths, BundlesHandler onFinishLoad);

  std::vector<AssetConfig> m_AssetConfigList;
  std::map<std::string, AssetConfig, std::less<>> m_AssetConfigDic;
  std::shared_ptr<engine::BundleManifest> m_ManifestBundle;
  Names m_AllBundleNames;
  std::map<std::string, Names, std::less<>> m_DependenciesDic;
  Bundles m_AssetBundlesDic;
};

}  // namespace Game
