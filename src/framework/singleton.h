#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/class_name.h"
#include "engine/scene/scene.h"

namespace Game {

// The base of a manager that is a scene component: found in the scene, or made on first use, and set up once.
// T is the deriving class.
template <class T>
class VendraSingleton : public engine::Component {
 public:
  // The registered manager; else the first one in the scene; else a new one on an object of its own.
  static T& Instance() { return _instance ? *_instance : FindOrCreate(); }

  // The registered manager or null. It neither searches nor creates, so it is safe during shutdown.
  static T* InstanceNotAutoCreate() { return _instance; }

  // Runs OnInit, unless it has run on this component.
  void Init() {
    if (!std::exchange(_IsSingletonInit, true)) OnInit();
  }

  // Set on a manager that a scene holds, to keep its object across scene loads.
  bool DontDes = false;

 protected:
  VendraSingleton() = default;
  VendraSingleton& operator=(const VendraSingleton&) = delete;

  virtual void OnInit() {}

  // A second component of the class stays unregistered and is never set up.
  void OnCreate() override {
    if (!_instance) {
      _instance = static_cast<T*>(this);
      InitForCreator();
    }
    if (DontDes) Object().KeepAcrossScenes();
  }

  void OnDestroy() override {
    _IsSingletonInit = false;
    _instance = nullptr;
  }

 private:
  static T& FindOrCreate() {
    if (T* found = engine::Scene::FindComponent<T>()) {
      _instance = found;
      found->VendraSingleton::Init();
      return *found;
    }
    std::exception_ptr failure;
    creatorsFailure_ = &failure;
    T& created = engine::SceneObject::Create("[" + engine::ClassName(typeid(T)) + "]").template Add<T>();
    creatorsFailure_ = nullptr;
    _instance = created;
    if (failure) std::rethrow_exception(failure);
    return created;
  }

  // The engine swallows what escapes OnCreate, but the caller of Instance must learn of a broken set-up.
  void InitForCreator() {
    try {
      Init();
    } catch (...) {
      if (!creatorsFailure_) throw;
      *creatorsFailure_ = std::current_exception();
    }
  }

  static inline engine::Ref<T> _instance;
  static inline std::exception_ptr* creatorsFailure_ = nullptr;
  bool _IsSingletonInit = false;
};

// The base of a manager that is a plain object: made on first use, from any thread, and kept until the process ends.
template <class T>
class Singleton {
 public:
  // A failure of OnInit reaches the first caller; the instance stays and is not set up again.
  static T& Instance() {
    if (T* instance = _instance) return *instance;
    const std::scoped_lock lock(_lock);
    if (!_instance) {
      static T instance;
      _instance = &instance;
      instance.Singleton::Init();
    }
    return *_instance;
  }

  static T* InstanceNotAutoCreate() { return _instance; }

  // Runs OnInit, unless it has run.
  void Init() {
    if (!std::exchange(_IsSingletonInit, true)) OnInit();
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;

  virtual void OnInit() {}

 private:
  static inline std::atomic<T*> _instance = nullptr;
  static inline std::recursive_mutex _lock;
  bool _IsSingletonInit = false;
};

}  // namespace Game
