#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/resources/template.h"
#include "framework/singleton.h"
#include "framework/ui/window_class.h"
#include "framework/ui/window_set.h"

namespace Game::UI::Core {

// The windows that exist and those that are shown, and the steps that take a window from one state to the next.
// Where the layers are is up to the deriving class.
class WindowStack {
 public:
  virtual ~WindowStack() = default;

  const WindowSet& AllWindowsDic() const { return m_AllWindowsDic; }

  // The first two do not wait for a window's animation. Hiding all windows raises none of them.
  engine::Event<void(BaseWindow&)> onWindowShowImmediate;
  engine::Event<void(BaseWindow&)> onWindowHideImmediate;
  engine::Event<void(BaseWindow&)> onWindowDestroyImmediate;

 protected:
  virtual engine::SceneObject* GetTargetWindowRoot(UIWindowType windowType) = 0;
  virtual int GetTargetWindowBaseDepth(UIWindowType windowType) const = 0;
  virtual std::shared_ptr<engine::Template> LoadTemplate(std::string_view path);

  BaseWindow* Base_ShowWindow(const WindowClass& type, bool animate, engine::Action onComplete,
                              const WindowContext& showData);
  BaseWindow* Base_PreLoadWindow(const WindowClass& type);
  void Base_HideWindow(const std::type_info& id, bool animate, engine::Action onComplete,
                       const WindowContext& hideData);
  void Base_HideAllWindow(bool includeFixed);
  void Base_DestroyWindow(const std::type_info& id);
  void Base_DestroyAllWindow();
  void Base_ResetWindow(const std::type_info& id);

  BaseWindow* Base_GetWindow(const std::type_info& id) const { return m_AllWindowsDic.Find(id); }
  std::vector<BaseWindow*> Base_GetAllShownWindows() const { return m_ShownWindowsDic.Windows(); }
  BaseWindow* Base_GetCurrentTopWindow();
  BaseWindow* Base_GetCurrentFocusWindow() { return Base_GetCurrentTopWindow(); }
  bool _IsWindowShown(const std::type_info& id) const { return m_ShownWindowsDic.Find(id) != nullptr; }

  // Sets up a window that was in the scene before the manager. It does not count as shown, even if it can be seen.
  void AdoptWindow(BaseWindow& window);
  void RefreshAllWindowsLanguage();
  void PassKeysToFocusWindow();
  // Leaves the windows themselves alone.
  void ForgetAllWindows();

 private:
  struct Preparation {
    bool goesOn = false;
    BaseWindow* window = nullptr;
  };

  Preparation PrepareToShowWindow(const WindowClass& type);
  BaseWindow* PrepareToHideWindow(const std::type_info& id) const;
  static std::string_view GetTemplatePath(const WindowClass& type);
  BaseWindow* CreateWindow(const WindowClass& type);
  static BaseWindow& GetOrBindScript(engine::SceneObject& object, const WindowClass& type) { return type.bind(object); }
  static void BeginInitWindow(BaseWindow& window) { window.Init(); }
  void EndInitWindow(BaseWindow& window, bool isExistOnInit);
  void ApplyWindowShowProperty(BaseWindow& window);
  void AdjustWindowDepth(BaseWindow& window);
  static void AddColliderBgForWindow(BaseWindow& window);
  static void FinishHide(BaseWindow& window, const WindowContext& hideData);
  void DestroyWindows(const std::vector<BaseWindow*>& windows);

  void AddWindow(BaseWindow& window) { m_AllWindowsDic.Add(window); }
  void AddShownWindow(BaseWindow& window);
  void RemoveShownWindow(const BaseWindow& window);
  void MarkTopWindowDirty() { m_CheckTopWindowFlag = true; }

  WindowSet m_AllWindowsDic;
  WindowSet m_ShownWindowsDic;
  bool m_CheckTopWindowFlag = true;
  engine::Ref<BaseWindow> m_TopWindowCache;
};

// A window stack as a manager in the scene. T is the deriving class.
template <class T>
class BaseUIManager : public VendraSingleton<T>, public WindowStack {
 protected:
  void OnFrame() override { PassKeysToFocusWindow(); }

  void OnDestroy() override {
    VendraSingleton<T>::OnDestroy();
    ForgetAllWindows();
  }
};

}  // namespace Game::UI::Core
