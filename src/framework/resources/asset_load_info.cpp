#include "framework/resources/asset_load_info.h"

#include "engine/resources/assets.h"

using namespace engine;

namespace Game {

void ResourceManager::AssetLoadInfo::AddCallback(FinishHandler<> onFinish, ProgressHandler onProgress) {
  if (onFinish) m_OnFinish.Add(std::move(onFinish));
  if (onProgress) m_OnProgress.Add(std::move(onProgress));
}

Task ResourceManager::AssetLoadInfo::Run(std::shared_ptr<AssetLoadInfo> self) {
  if (!Exists(self->m_Asset)) {
    self->m_IsAbort = false;
    const auto request = Assets::LoadAsync(self->m_Path);
    while (!request->isDone) {
      self->m_OnProgress(request->Progress());
      co_await NextFrame();
      if (self->m_IsAbort) co_return;
    }
    self->m_Asset = request->asset;
    self->m_OnProgress(1);
  }
  self->m_OnFinish(self->m_Asset);
}

}  // namespace Game
