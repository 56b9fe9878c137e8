#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/resources/resource_manager.h"

namespace Game {

// One asynchronous load and all who wait for it.
class ResourceManager::AssetLoadInfo : public std::enable_shared_from_this<AssetLoadInfo> {
 public:
  explicit AssetLoadInfo(std::string path) : m_Path(std::move(path)) {}

  // Either may be empty.
  void AddCallback(FinishHandler<> onFinish, ProgressHandler onProgress);

  // The task keeps this object alive. Once it has its asset, another run only reports that.
  engine::Task LoadAssetAsync() { return Run(shared_from_this()); }

  // Ends the task at its next step, without a word to anyone.
  void Abort() { m_IsAbort = true; }

 private:
  static engine::Task Run(std::shared_ptr<AssetLoadInfo> self);

  std::string m_Path;
  AssetPointer m_Asset;
  bool m_IsAbort = false;
  engine::Event<void(AssetPointer)> m_OnFinish;
  engine::Event<void(float)> m_OnProgress;
};

}  // namespace Game
