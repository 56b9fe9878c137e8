#include "framework/pools/obj_pool_manager.h"

#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"

using namespace engine;

namespace Game::ObjPool {
namespace {

constexpr char kHolderName[] = "[ObjPools]";
constexpr int kGrowth = 1;
constexpr int kNoLimit = -1;

const std::string& PoolName(const Template& templateObject) { return templateObject.Specimen().Name(); }

}  // namespace

void ObjPoolManager::OnInit() {
  m_PoolsHolder = Scene::Find(kHolderName);
  if (!m_PoolsHolder) m_PoolsHolder = SceneObject::Create(kHolderName);
  Object().HideFromHierarchy();
}

void ObjPoolManager::PreInitPool(const TemplatePointer& templateObject, int initCount) {
  if (templateObject && !GetPool(PoolName(*templateObject))) CreateNewPool(templateObject, true, initCount);
}

SceneObject* ObjPoolManager::TakeOut(const TemplatePointer& templateObject) {
  if (!templateObject) return nullptr;
  Pool* pool = GetPool(PoolName(*templateObject));
  return (pool ? pool : CreateNewPool(templateObject, false, 1))->Pop();
}

bool ObjPoolManager::PutBack(SceneObject* obj, std::string_view objName) {
  if (!obj) return false;
  if (objName.empty()) objName = obj->Name();
  if (objName.ends_with(kCopySuffix)) objName.remove_suffix(kCopySuffix.size());
  Pool* pool = GetPool(objName);
  return pool && pool->Push(obj);
}

void ObjPoolManager::Clear() {
  for (auto& [name, pool] : std::exchange(m_PoolDic, {})) pool.Clear(false);
}

ObjPoolManager::Pool* ObjPoolManager::GetPool(std::string_view objectName) {
  const auto entry = m_PoolDic.find(objectName);
  return entry != m_PoolDic.end() ? &entry->second : nullptr;
}

ObjPoolManager::Pool* ObjPoolManager::CreateNewPool(const TemplatePointer& templateObject, bool preInit,
                                                    int preInitCount) {
  if (!templateObject) {
    Log::Error("ObjPoolManager : CreateNewPool() : prefab is null!");
    return nullptr;
  }
  Pool pool(templateObject, kGrowth, &Core::CreateIdleParent(*templateObject, m_PoolsHolder), kNoLimit);
  if (preInit) pool.Alloc(preInitCount);
  return &m_PoolDic.insert_or_assign(PoolName(*templateObject), std::move(pool)).first->second;
}

ObjPoolManager::TemplatePointer ObjPoolManager::LoadTemplate(std::string_view templatePath) {
  return ResourceManager::Instance().Load<Template>(templatePath);
}

}  // namespace Game::ObjPool
