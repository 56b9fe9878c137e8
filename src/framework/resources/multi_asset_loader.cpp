#include "framework/resources/multi_asset_loader.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace Game {

void ResourceManager::MultiAssetLoader::LoadAssetsAsync(PathHandler onOneFinish, Action onAllFinish,
                                                        ProgressHandler onTotalProgress) {
  ResetLoadingInfos();
  const auto self = shared_from_this();
  for (const std::string& path : m_Paths) {
    const auto finish = [self, path, onOneFinish](const AssetPointer& asset) {
      if (onOneFinish) onOneFinish(path, asset);
      self->RecordFinish(path);
    };
    const auto advance = [self, path, onTotalProgress](float progress) {
      self->RecordProgress(path, progress);
      if (onTotalProgress) onTotalProgress(self->m_TotalProgress);
    };
    Instance().LoadAsync<Asset>(path, finish, advance);
  }
  m_Mono->StartTask(_CheckLoading(self, std::move(onAllFinish), std::move(onTotalProgress)));
}

void ResourceManager::MultiAssetLoader::ResetLoadingInfos() {
  for (const std::string& path : m_Paths) m_FinishedDic[path] = {};
  m_IsAllFinish = m_Paths.empty();
  m_TotalProgress = 0;
}

void ResourceManager::MultiAssetLoader::RecordFinish(const std::string& path) {
  m_FinishedDic[path].isFinished = true;
  m_IsAllFinish = std::ranges::all_of(std::views::values(m_FinishedDic), &AssetLoadingInfo::isFinished);
}

void ResourceManager::MultiAssetLoader::RecordProgress(const std::string& path, float progress) {
  m_FinishedDic[path].progress = progress;
  float sum = 0;
  for (const AssetLoadingInfo& info : std::views::values(m_FinishedDic)) sum += info.progress;
  m_TotalProgress = sum / static_cast<float>(m_FinishedDic.size());
}

Task ResourceManager::MultiAssetLoader::_CheckLoading(std::shared_ptr<MultiAssetLoader> self, Action onAllFinish,
                                                      ProgressHandler onTotalProgress) {
  while (!self->m_IsAllFinish) co_await NextFrame();
  if (std::exchange(self->m_TotalProgress, 1) < 1 && onTotalProgress) onTotalProgress(1);
  if (onAllFinish) onAllFinish();
}

}  // namespace Game
