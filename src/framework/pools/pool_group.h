#pragma once

#include <map>
#include <memory>

#include "engine/core/ref.h"
#include "framework/pools/object_pool.h"

namespace Game::ObjPool::Core {

// Pools of IPoolObjects by id. Each object that it hands out gets a context through which it can put itself back.
class PoolGroup : public engine::Tracked {
 public:
  using Pool = ObjectPool<IPoolObject>;

  Pool* Find(int poolId);

  // A pool of the sizes that the template's IPoolObject asks for; null when the template has none.
  Pool* Create(int poolId, std::shared_ptr<const engine::Template> templateObject, engine::SceneObject& holder,
               bool preInit);

  // Null when there is no such pool or it is exhausted.
  IPoolObject* TakeOut(int poolId);
  bool PutBack(IPoolObject* obj);
  void PutBackAll();

  void Clear(bool deleteHolderObjects);

 private:
  std::map<int, Pool> pools_;
};

}  // namespace Game::ObjPool::Core
