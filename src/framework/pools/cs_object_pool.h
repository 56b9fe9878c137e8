#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/class_name.h"
#include "engine/core/log.h"

namespace Game {

// Keeps spare plain objects for reuse, and makes a new one when none is spare. Main thread only.
template <class T>
class CSObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  explicit CSObjectPool(Hook onPop = {}, Hook onPush = {}) : m_OnPop(std::move(onPop)), m_OnPush(std::move(onPush)) {}

  // The object that came back last.
  std::shared_ptr<T> Pop() {
    if (m_ObjStack.empty()) m_ObjStack.push_back(std::make_shared<T>());
    std::shared_ptr<T> obj = std::move(m_ObjStack.back());
    m_ObjStack.pop_back();
    if (m_OnPop) m_OnPop(*obj);
    return obj;
  }

  // Only a second push in a row of the same object is noticed and refused.
  void Push(std::shared_ptr<T> obj) {
    if (!obj) return;
    if (!m_ObjStack.empty() && m_ObjStack.back() == obj) {
      return engine::Log::Error("CSObjectPool error. Trying to push object that is already in the pool, obj = {0}",
                                engine::FullClassName(typeid(T)));
    }
    if (m_OnPush) m_OnPush(*obj);
    m_ObjStack.push_back(std::move(obj));
  }

 private:
  std::vector<std::shared_ptr<T>> m_ObjStack;
  Hook m_OnPop;
  Hook m_OnPush;
};

}  // namespace Game
