#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/class_name.h"
#include "engine/resources/template.h"
#include "framework/pools/pool_object.h"

namespace Game::ObjPool::Core {

// Objects of one template that are switched off and reused instead of destroyed. It hands out the scene objects
// themselves, or their T where T is an IPoolObject. An object that someone else destroys simply leaves the pool.
template <class T = engine::SceneObject>
  requires std::same_as<T, engine::SceneObject> || std::derived_from<T, IPoolObject>
class ObjectPool {
 public:
  // An exhausted pool grows by `increaseCount`. A `maxCount` below 1 sets no limit.
  ObjectPool(std::shared_ptr<const engine::Template> templateObject, int increaseCount, engine::SceneObject* idleParent,
             int maxCount)
      : m_Template(std::move(templateObject)),
        m_IncreaseCount(std::max(increaseCount, 0)),
        m_MaxCount(std::max(maxCount, 0)),
        m_IdleParent(idleParent) {}

  // Idle and in use.
  int Count() const { return static_cast<int>(m_IdleList.size() + m_UsingList.size()); }

  // Makes idle objects, up to the limit. Throws when the template has no T.
  void Alloc(int allocCount) {
    if (m_MaxCount > 0) allocCount = std::min(allocCount, m_MaxCount - Count());
    for (; allocCount > 0; --allocCount) {
      engine::SceneObject& object = m_Template->Instantiate(m_IdleParent);
      object.SetActive(false);
      if (!EntryOf(object)) {
        object.DestroyNow();
        throw std::logic_error(
            fmt::format("ObjectPool<{0}> : Alloc() : T is null! T = {0}", engine::ClassName(typeid(T))));
      }
      m_IdleList.push_back(object);
    }
  }

  // The object that has been idle longest, active and still under the pool's parent; null when there can be none.
  T* Pop() {
    while (!m_IdleList.empty() && IsGone(m_IdleList.front())) m_IdleList.pop_front();
    if (m_IdleList.empty()) Grow();
    if (m_IdleList.empty()) return nullptr;
    engine::SceneObject& object = *m_IdleList.front();
    m_IdleList.pop_front();
    m_UsingList.push_back(object);
    T* entry = EntryOf(object);
    if constexpr (kHasHooks) entry->OnSpawn();
    object.SetActive(true);
    return entry;
  }

  // False for anything that is not out of this pool at the moment.
  bool Push(T* obj) {
    if (!obj) return false;
    engine::SceneObject& object = ObjectOf(*obj);
    if (std::erase(m_UsingList, &object) == 0) return false;
    if constexpr (kHasHooks) obj->OnUnspawn();
    object.SetActive(false);
    if constexpr (kHasHooks) ResetPlacement(object);
    object.SetParent(m_IdleParent, engine::Keep::Local);
    m_IdleList.push_back(object);
    return true;
  }

  // Takes every object back, the newest first.
  void PushAll(const std::function<void(T&)>& onBeforePush = {}) {
    for (const auto newestFirst = Objects(m_UsingList.rbegin(), m_UsingList.rend()); const auto& object : newestFirst) {
      T* entry = object ? EntryOf(*object) : nullptr;
      if (entry && onBeforePush) onBeforePush(*entry);
      Push(entry);
    }
  }

  // Destroys every object at once, those in use too.
  void Clear(bool deleteHolderObject) {
    for (Objects* list : {&m_IdleList, &m_UsingList}) {
      for (const auto& object : std::exchange(*list, {})) {
        if (object) object->DestroyNow();
      }
    }
    if (deleteHolderObject && m_IdleParent) m_IdleParent->DestroyNow();
  }

 private:
  using Objects = std::deque<engine::Ref<engine::SceneObject>>;
  static constexpr bool kHasHooks = std::derived_from<T, IPoolObject>;

  static T* EntryOf(engine::SceneObject& object) {
    if constexpr (kHasHooks) {
      return object.Get<T>();
    } else {
      return &object;
    }
  }

  static engine::SceneObject& ObjectOf(engine::SceneObject& entry) { return entry; }
  static engine::SceneObject& ObjectOf(IPoolObject& entry) { return entry.AttachedObject(); }

  static bool IsGone(engine::SceneObject* object) { return !object || !EntryOf(*object); }

  // Objects that were destroyed while in use no longer count against the limit.
  void Grow() {
    std::erase_if(m_UsingList, IsGone);
    Alloc(m_IncreaseCount);
  }

  void ResetPlacement(engine::SceneObject& object) const {
    object.SetPosition({0, 0, 0});
    object.SetRotation(engine::kNoRotation);
    object.SetLocalScale(m_Template->Specimen().LocalScale());
  }

  std::shared_ptr<const engine::Template> m_Template;
  int m_IncreaseCount;
  int m_MaxCount;
  engine::Ref<engine::SceneObject> m_IdleParent;
  Objects m_IdleList;
  Objects m_UsingList;
};

// Makes the object under which a template's pool keeps its objects.
inline engine::SceneObject& CreateIdleParent(const engine::Template& templateObject, engine::SceneObject* holder) {
  return engine::SceneObject::Create("pool_" + templateObject.Specimen().Name(), holder);
}

}  // namespace Game::ObjPool::Core
