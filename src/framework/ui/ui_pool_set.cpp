/*
 * Hands out pooled objects by template, creating a pool the first time its template is asked for.
 * Each request passes through PreparePool, which turns away a null template before GeneratePoolId
 * would throw on it.
 */
#include "framework/ui/ui_pool_set.h"

#include <functional>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"

using namespace engine;

namespace Game::UI::Core {

// The holder is a child of the window's object, which ties the pooled objects to the window.
UIPoolSet::UIPoolSet(const Component& window) : m_PoolsHolder(SceneObject::Create("[UIPoolSet]", &window.Object())) {}

ObjPool::IPoolObject* UIPoolSet::TakeOut(const TemplatePointer& templateObject) {
  return PreparePool(templateObject, false) ? m_PoolsDic.TakeOut(GeneratePoolId(templateObject)) : nullptr;
}

UIPoolSet::TemplatePointer UIPoolSet::LoadTemplate(std::string_view path) {
  return ResourceManager::Instance().Load<Template>(path);
}

int UIPoolSet::GeneratePoolId(const TemplatePointer& obj) {
  if (!obj) throw std::invalid_argument("UIPoolSet : GeneratePoolId() : obj == null!");
  // Hashes the pointer, not the path or content, so two requests share a pool only when they bring
  // the same template object.
  return static_cast<int>(std::hash<TemplatePointer>()(obj));
}

bool UIPoolSet::PreparePool(const TemplatePointer& templateObject, bool preInit) {
  if (!templateObject) return false;
  const int id = GeneratePoolId(templateObject);
  // `preInit` counts only for the call that creates the pool; an existing one is used as it
  // stands.
  return GetPool(id) || CreateNewPool(id, templateObject, preInit);
}

UIPoolSet::Pool* UIPoolSet::CreateNewPool(int poolId, const TemplatePointer& templateObject, bool preInit) {
  if (!templateObject) {
    Log::Error("UIPoolSet : CreateNewPool() : prefab is null!");
    return nullptr;
  }
  Pool* pool = m_PoolsDic.Create(poolId, templateObject, *m_PoolsHolder, preInit);
  if (!pool)
    Log::Error("UIPoolSet : CreateNewPool() : IPoolObject script is null! prefab = {0}", templateObject->Name());
  return pool;
}

}  // namespace Game::UI::Core
