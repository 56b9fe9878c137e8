#include "framework/pools/pool_group.h"

using namespace engine;

namespace Game::ObjPool::Core {
namespace {

void ForgetWayBack(IPoolObject& obj) {
  if (obj.poolContext) obj.poolContext->putback = nullptr;
}

}  // namespace

PoolGroup::Pool* PoolGroup::Find(int poolId) {
  const auto entry = pools_.find(poolId);
  return entry != pools_.end() ? &entry->second : nullptr;
}

PoolGroup::Pool* PoolGroup::Create(int poolId, std::shared_ptr<const Template> templateObject, SceneObject& holder,
                                   bool preInit) {
  const IPoolObject* sizes = templateObject->Specimen().Get<IPoolObject>();
  if (!sizes) return nullptr;
  SceneObject& idleParent = CreateIdleParent(*templateObject, &holder);
  Pool pool(std::move(templateObject), sizes->IncreaseCountInPool(), &idleParent, sizes->MaxCountInPool());
  if (preInit) pool.Alloc(sizes->PreInitCountInPool());
  return &pools_.insert_or_assign(poolId, std::move(pool)).first->second;
}

IPoolObject* PoolGroup::TakeOut(int poolId) {
  Pool* pool = Find(poolId);
  IPoolObject* obj = pool ? pool->Pop() : nullptr;
  if (!obj) return nullptr;
  obj->poolContext = {poolId, [group = Ref(this)](IPoolObject* back) { return group && group->PutBack(back); }};
  return obj;
}

bool PoolGroup::PutBack(IPoolObject* obj) {
  Pool* pool = obj && obj->poolContext ? Find(obj->poolContext->poolId) : nullptr;
  if (!pool || !pool->Push(obj)) return false;
  ForgetWayBack(*obj);
  return true;
}

void PoolGroup::PutBackAll() {
  for (auto& [id, pool] : pools_) pool.PushAll(ForgetWayBack);
}

void PoolGroup::Clear(bool deleteHolderObjects) {
  for (auto& [id, pool] : std::exchange(pools_, {})) pool.Clear(deleteHolderObjects);
}

}  // namespace Game::ObjPool::Core
