#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/pools/object_pool.h"
#include "framework/singleton.h"

namespace Game::ObjPool {

// Pools of plain scene objects that grow without limit, one for each name of a template's top object.
class ObjPoolManager : public VendraSingleton<ObjPoolManager> {
 public:
  using Pool = Core::ObjectPool<>;
  using TemplatePointer = std::shared_ptr<const engine::Template>;

  // Does nothing when the pool exists.
  void PreInitPool(const TemplatePointer& templateObject, int initCount);
  void PreInitPool(std::string_view templatePath, int initCount) { PreInitPool(LoadTemplate(templatePath), initCount); }

  // Null when there is no template.
  engine::SceneObject* TakeOut(const TemplatePointer& templateObject);
  engine::SceneObject* TakeOut(std::string_view templatePath) { return TakeOut(LoadTemplate(templatePath)); }

  // The object finds its pool by its name, so one that was renamed needs its former name passed.
  bool PutBack(engine::SceneObject* obj, std::string_view objName = {});

  // Destroys every pooled object, those in use too.
  void Clear();

  Pool* GetPool(std::string_view objectName);
  // The template must have no pool yet.
  Pool* CreateNewPool(const TemplatePointer& templateObject, bool preInit, int preInitCount);
  static TemplatePointer LoadTemplate(std::string_view templatePath);

 private:
  void OnInit() override;

  engine::Ref<engine::SceneObject> m_PoolsHolder;
  std::map<std::string, Pool, std::less<>> m_PoolDic;
};

}  // namespace Game::ObjPool

namespace Game {

// The short way to ObjPoolManager. A template is given as itself or by its path.
struct PoolHelper {
  static void PreLoad(const auto& templateOrPath, int count) {
    ObjPool::ObjPoolManager::Instance().PreInitPool(templateOrPath, count);
  }

  static engine::SceneObject* Pop(const auto& templateOrPath) {
    return ObjPool::ObjPoolManager::Instance().TakeOut(templateOrPath);
  }

  // Never makes the manager, so it is safe during shutdown.
  static bool Push(engine::SceneObject* obj) {
    ObjPool::ObjPoolManager* manager = ObjPool::ObjPoolManager::InstanceNotAutoCreate();
    return manager && manager->PutBack(obj);
  }
};

}  // namespace Game
