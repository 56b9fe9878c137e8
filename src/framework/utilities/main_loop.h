#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace Game::Loop {

// Runs actions from any thread on the main thread, once per frame and in the order of their arrival.
// The first use of `instance` makes a scene object, so it must be on the main thread.
class MainLoop : public engine::Component {
 public:
  static MainLoop& instance();
  static void Init();

  // An action that a running one posts runs in the same pass. Other threads wait until the pass is over.
  static void DispatchMainQueue(engine::Action action);
  void Enqueue(engine::Action action);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  static inline std::atomic<MainLoop*> m_Instance = nullptr;
  static inline std::mutex m_AsyncLock_Instance;
  static inline std::recursive_mutex m_AsyncLock_FuncList;

  std::vector<engine::Action> m_FuncList;
};

}  // namespace Game::Loop
