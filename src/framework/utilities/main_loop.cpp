#include "framework/utilities/main_loop.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace Game::Loop {

MainLoop& MainLoop::instance() {
  if (!m_Instance) {
    const std::scoped_lock lock(m_AsyncLock_Instance);
    Init();
  }
  return *m_Instance;
}

void MainLoop::Init() {
  if (m_Instance) return;
  m_Instance = Scene::FindComponent<MainLoop>();
  if (m_Instance) return;
  SceneObject& object = SceneObject::Create("[MainLoop]");
  object.HideFromHierarchy();
  m_Instance = &object.Add<MainLoop>();
}

void MainLoop::DispatchMainQueue(Action action) {
  // Held from the lookup on, so that the component cannot be destroyed in between.
  const std::scoped_lock lock(m_AsyncLock_FuncList);
  instance().Enqueue(std::move(action));
}

void MainLoop::Enqueue(Action action) {
  if (!action) return;
  const std::scoped_lock lock(m_AsyncLock_FuncList);
  m_FuncList.push_back(std::move(action));
}

void MainLoop::OnCreate() {
  Object().KeepAcrossScenes();
  m_Instance = this;
}

void MainLoop::OnFrame() {
  const std::scoped_lock lock(m_AsyncLock_FuncList);
  // By index, and each taken out first, because an action may lengthen the list.
  for (size_t i = 0; i < m_FuncList.size(); ++i) Guard("MainLoop", std::exchange(m_FuncList[i], nullptr));
  m_FuncList.clear();
}

void MainLoop::OnDestroy() {
  const std::scoped_lock lock(m_AsyncLock_FuncList);
  if (m_Instance == this) m_Instance = nullptr;
}

}  // namespace Game::Loop
