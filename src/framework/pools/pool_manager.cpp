#include "framework/pools/pool_manager.h"

#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"

using namespace engine;

namespace Game::ObjPool {

void PoolManager::PreInitPool(std::string_view templatePath) {
  const int id = GeneratePoolId(templatePath);
  if (!GetPool(id)) CreateNewPool(id, templatePath, true);
}

IPoolObject* PoolManager::TakeOut(std::string_view templatePath) {
  const int id = GeneratePoolId(templatePath);
  if (!GetPool(id)) CreateNewPool(id, templatePath, false);
  return m_PoolsDic.TakeOut(id);
}

int PoolManager::GeneratePoolId(std::string_view templatePath) {
  if (templatePath.empty()) throw std::invalid_argument("PoolManager : GeneratePoolId() : prefabPath == null!");
  return static_cast<int>(std::hash<std::string_view>()(templatePath));
}

PoolManager::Pool* PoolManager::CreateNewPool(int poolId, std::string_view templatePath, bool preInit) {
  const auto templateObject = LoadTemplate(templatePath);
  if (!templateObject) {
    Log::Error("PoolManager : CreateNewPool() : prefab is null! prefabPath = {0}", templatePath);
    return nullptr;
  }
  Pool* pool = m_PoolsDic.Create(poolId, templateObject, Object(), preInit);
  if (!pool) Log::Error("PoolManager : CreateNewPool() : IPoolObject script is null! prefabPath = {0}", templatePath);
  return pool;
}

std::shared_ptr<Template> PoolManager::LoadTemplate(std::string_view templatePath) {
  return ResourceManager::Instance().Load<Template>(templatePath);
}

}  // namespace Game::ObjPool
