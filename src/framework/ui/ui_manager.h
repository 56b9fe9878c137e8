#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/rendering/camera.h"
#include "framework/ui/base_ui_manager.h"

namespace Game::UI {

// Owns every window, one of each class T: makes it from its template on first use, and shows it above the others of
// its layer. A request to show a window that is shown or locked, or to hide one that is hidden or locked, does
// nothing and calls no completion. The first use throws when the interface has no root.
class UIManager : public Core::BaseUIManager<UIManager> {
 public:
  // These give the window, or null when it cannot be made.

  template <class T>
  T* ShowWindow(const WindowContext& showData = {}) {
    return ShowWindow<T>(true, showData);
  }

  template <class T>
  T* ShowWindow(bool animate, const WindowContext& showData) {
    return static_cast<T*>(Base_ShowWindow(WindowClass::Of<T>(), animate, {}, showData));
  }

  template <class T>
  T* ShowWindow(engine::Action onComplete, const WindowContext& showData) {
    return static_cast<T*>(Base_ShowWindow(WindowClass::Of<T>(), true, std::move(onComplete), showData));
  }

  BaseWindow* ShowWindow(const WindowClass& type, const WindowContext& showData = {}) {
    return Base_ShowWindow(type, true, {}, showData);
  }

  // Makes the window ready and leaves it hidden.
  template <class T>
  T* PreLoadWindow() {
    return static_cast<T*>(Base_PreLoadWindow(WindowClass::Of<T>()));
  }

  // It cannot be cancelled, and never shows inside the call.
  template <class T>
  void ShowWindowDelay(float delay, WindowContext showData = {}) {
    CallLater({}, delay, [this, showData] { ShowWindow<T>(showData); });
  }

  // Null for a class without a window. A window that this has to create is shown as well.
  template <class T>
  T* GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = false) {
    T* window = static_cast<T*>(Base_GetWindow(typeid(T)));
    return (window ? autoShowIfNotShown : autoCreateIfNotExist) ? ShowWindow<T>() : window;
  }

  template <class T>
  bool IsWindowShown() const {
    return _IsWindowShown(typeid(T));
  }

  // The shown window with the highest sorting order, which gets the keys; or null.
  BaseWindow* GetCurrentTopWindow() { return Base_GetCurrentTopWindow(); }
  std::vector<BaseWindow*> GetAllShownWindows() const { return Base_GetAllShownWindows(); }

  template <class T>
  void HideWindow(bool animate = true, const WindowContext& hideData = {}) {
    Base_HideWindow(typeid(T), animate, {}, hideData);
  }

  template <class T>
  void HideWindow(engine::Action onComplete, const WindowContext& hideData = {}) {
    Base_HideWindow(typeid(T), true, std::move(onComplete), hideData);
  }

  void HideWindow(BaseWindow* window, bool animate = true, const WindowContext& hideData = {});
  void HideWindow(BaseWindow* window, engine::Action onComplete, const WindowContext& hideData = {});

  // Hides locked windows too, and animates none.
  void HideAllWindow(bool includeFixed) { Base_HideAllWindow(includeFixed); }

  // Destroys the window one frame after it has been hidden.
  template <class T>
  void HideWindowAndDestroy() {
    HideWindow<T>([manager = engine::Ref(this)] {
      if (manager) manager->CallLater({}, 0, [manager] { manager->template DestroyWindow<T>(); });
    });
  }

  // These run no hide hooks.
  template <class T>
  void DestroyWindow() {
    Base_DestroyWindow(typeid(T));
  }
  void DestroyWindow(BaseWindow* window);
  void DestroyAllWindow() { Base_DestroyAllWindow(); }

  template <class T>
  void ResetWindow() {
    Base_ResetWindow(typeid(T));
  }

  engine::Canvas* Root() const { return m_uiRootCanvas; }
  engine::Camera* uiCamera() const { return m_uiCamera; }
  // The camera that was the main one when this was first asked.
  engine::Camera* GameCamera();

  // These take a point of the game's world, and throw when a camera is missing.

  // Whether it is seen in the left half of the screen.
  bool IsLeft(engine::Vec3 worldP);
  // The place on the root canvas that covers it.
  engine::Vec3 TranslatePoint(engine::Vec3 worldP);
  // The point that the interface's camera sees where the main camera sees this one.
  static engine::Vec3 ConvertWorldPosToUIPos(engine::Vec3 worldPos);

 private:
  // One layer of windows.
  struct WindowRootInfo {
    engine::Ref<engine::SceneObject> root;  // Made when the layer is first used.
    int startDepth = 0;
  };

  void OnInit() override;
  void OnCreate() override;
  engine::SceneObject* GetTargetWindowRoot(UIWindowType windowType) override;
  int GetTargetWindowBaseDepth(UIWindowType windowType) const override;

  engine::SceneObject* FindOrCreateRoot();

  engine::Ref<engine::SceneObject> uiRootTrans;
  engine::Ref<engine::Canvas> m_uiRootCanvas;
  engine::Ref<engine::Camera> m_uiCamera;
  engine::Ref<engine::Camera> m_gameCamera;
  std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};

}  // namespace Game::UI
