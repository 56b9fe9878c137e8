#pragma once

#include <functional>
#include <optional>

#include "engine/scene/scene_object.h"

namespace Game::ObjPool {

class IPoolObject;

// Tells a pooled object where it came from.
struct PoolContext {
  int poolId = 0;
  // Puts the object back. Empty once it is back.
  std::function<bool(IPoolObject*)> putback;
};

// For the component on a pooled template: it sizes the pool and hears when its object is taken out and put back.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;

  // Before the object is activated, and before it is deactivated.
  virtual void OnSpawn() = 0;
  virtual void OnUnspawn() = 0;

  virtual int PreInitCountInPool() const = 0;
  // How many objects an exhausted pool makes at once.
  virtual int IncreaseCountInPool() const = 0;
  // 0 for no limit.
  virtual int MaxCountInPool() const = 0;

  virtual engine::SceneObject& AttachedObject() const = 0;

  std::optional<PoolContext> poolContext;
};

}  // namespace Game::ObjPool
