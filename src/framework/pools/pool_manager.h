#pragma once

#include <memory>
#include <string_view>

#include "framework/pools/pool_group.h"
#include "framework/singleton.h"

namespace Game::ObjPool {

// Pools of IPoolObjects, one for each template path. Every operation that takes a path throws for an empty one.
class PoolManager : public VendraSingleton<PoolManager> {
 public:
  using Pool = Core::PoolGroup::Pool;

  void PreInitPool(std::string_view templatePath);

  // Null when the template is missing, holds no IPoolObject, or its pool is exhausted.
  IPoolObject* TakeOut(std::string_view templatePath);
  bool PutBack(IPoolObject* obj) { return m_PoolsDic.PutBack(obj); }

  // Destroys every pooled object, those in use too.
  void Clear() { m_PoolsDic.Clear(false); }

  static int GeneratePoolId(std::string_view templatePath);
  Pool* GetPool(int poolId) { return m_PoolsDic.Find(poolId); }
  Pool* CreateNewPool(int poolId, std::string_view templatePath, bool preInit);
  static std::shared_ptr<engine::Template> LoadTemplate(std::string_view templatePath);

 private:
  Core::PoolGroup m_PoolsDic;
};

}  // namespace Game::ObjPool
