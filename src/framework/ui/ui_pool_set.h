#pragma once

#include <memory>
#include <string_view>

#include "framework/pools/pool_group.h"

namespace Game::UI::Core {

// One window's own pools of IPoolObjects, one for each template. They go with the window.
class UIPoolSet {
 public:
  using TemplatePointer = std::shared_ptr<const engine::Template>;

  explicit UIPoolSet(const engine::Component& window);

  // Does nothing when the pool exists.
  void PreInitPool(const TemplatePointer& templateObject) { PreparePool(templateObject, true); }
  void PreInitPool(std::string_view path) { PreInitPool(LoadTemplate(path)); }

  // Null when the template is missing, holds no IPoolObject, or its pool is exhausted.
  ObjPool::IPoolObject* TakeOut(const TemplatePointer& templateObject);
  ObjPool::IPoolObject* TakeOut(std::string_view path) { return TakeOut(LoadTemplate(path)); }

  bool PutBack(ObjPool::IPoolObject* obj) { return m_PoolsDic.PutBack(obj); }
  void PutBackAll() { m_PoolsDic.PutBackAll(); }

  // Destroys every pooled object, those in use too.
  void Clear() { m_PoolsDic.Clear(true); }

 private:
  using Pool = ObjPool::Core::PoolGroup::Pool;

  static TemplatePointer LoadTemplate(std::string_view path);
  static int GeneratePoolId(const TemplatePointer& obj);
  Pool* GetPool(int poolId) { return m_PoolsDic.Find(poolId); }
  Pool* CreateNewPool(int poolId, const TemplatePointer& templateObject, bool preInit);

  // Makes the template's pool unless it exists; false when there can be none.
  bool PreparePool(const TemplatePointer& templateObject, bool preInit);

  engine::Ref<engine::SceneObject> m_PoolsHolder;
  ObjPool::Core::PoolGroup m_PoolsDic;
};

}  // namespace Game::UI::Core
