#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/tasks/clock.h"

// The base of a scene-component manager that removes its duplicates, survives scene loads and can trace its life.
// Once it has been destroyed it is not made again. T is the deriving class.
template <class T>
class ScriptedSingleton : public engine::Component {
 public:
  // Null after the instance has been destroyed.
  static T* Instance() {
    if (_instance || isDestroyed_) return _instance;
    T* found = FindExistingInstance();
    return _instance = found ? found : CreateNewInstance();
  }

  static T* FindExistingInstance() { return engine::Scene::FindComponent<T>(); }

  static T* CreateNewInstance() {
    return &engine::SceneObject::Create("__" + engine::ClassName(typeid(T)) + " (Singleton)").template Add<T>();
  }

  // These are about the class, and are never reset.
  static bool IsAwakened() { return isAwakened_; }
  static bool IsStarted() { return isStarted_; }
  static bool IsDestroyed() { return isDestroyed_; }

  bool PrintTrace = false;

 protected:
  virtual void SingletonAwakened() {}
  virtual void SingletonStarted() {}
  virtual void SingletonDestroyed() {}
  virtual void NotifyInstanceRepeated() { Object().template Require<T>().Destroy(); }

  // All three write an ordinary line, and only while PrintTrace is on.
  void PrintLog(std::string_view text, const auto&... args) const { Print(PrintTrace, text, args...); }
  void PrintWarn(std::string_view text, const auto&... args) const { Print(PrintTrace, text, args...); }
  void PrintError(std::string_view text, const auto&... args) const { Print(PrintTrace, text, args...); }

  void Print(bool doPrint, std::string_view text, const auto&... args) const {
    if (!doPrint) return;
    engine::Log::Info("<b>[{0}][{1}] {2} </b>", engine::Clock::Frame(), engine::ToUpper(engine::ClassName(typeid(*this))),
                      fmt::format(fmt::runtime(text), args...));
  }

  void OnCreate() override {
    T& first = Object().template Require<T>();
    if (!_instance) {
      _instance = first;
      Object().KeepAcrossScenes();
    } else if (&first != _instance) {
      Trace("Found a duplicated instance of a Singleton with type {0} in the GameObject {1}");
      return NotifyInstanceRepeated();
    }
    if (isAwakened_) return;
    Trace("Awake() Singleton with type {0} in the GameObject {1}");
    SingletonAwakened();
    isAwakened_ = true;
  }

  void OnFirstFrame() override {
    if (isStarted_) return;
    Trace("Start() Singleton with type {0} in the GameObject {1}");
    SingletonStarted();
    isStarted_ = true;
  }

  void OnDestroy() override {
    if (_instance != this) return;
    isDestroyed_ = true;
    Trace("Destroy() Singleton with type {0} in the GameObject {1}");
    SingletonDestroyed();
  }

 private:
  void Trace(std::string_view text) const { PrintLog(text, engine::FullClassName(typeid(*this)), Object().Name()); }

  static inline engine::Ref<T> _instance;
  static inline bool isAwakened_ = false;
  static inline bool isStarted_ = false;
  static inline bool isDestroyed_ = false;
};
