#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "framework/ui/base_ui_tween.h"
#include "framework/ui/res_path_attribute.h"
#include "framework/ui/ui_pool_set.h"
#include "framework/ui/window_records.h"

namespace Game::UI {

namespace Core {
class WindowStack;
}

// The base of every window. A window class names its template, whose top object has a canvas with its own sorting,
// and overrides the hooks it needs:
//
//   class Panel_Help : public Game::UI::BaseWindow {
//    public:
//     static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Help"};
//   };
//
// UIManager makes, shows, hides and destroys it. Hiding deactivates its object, and so ends its tasks.
class BaseWindow : public Core::BaseUITween {
 public:
  // After a click on any window's button, all windows' buttons are deaf for this many seconds.
  static constexpr float touchDelay = 0.1f;

  const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
  // The lowest sorting order among the window's canvases.
  int MinPanelDepth() const { return minPanelDepth_; }
  // From the start of a show to the end of a hide.
  bool IsShown() const { return m_IsShown; }

  // A locked window ignores clicks, and requests to show or hide it. It is also locked during each of those two.
  bool IsLock() const { return m_IsLock; }
  void Lock() { m_IsLock = true; }
  void UnLock() { m_IsLock = false; }

  void Hide(bool animate = true);
  // `onComplete` runs only if the window could be hidden.
  void Hide(engine::Action onComplete);
  // Destroys the window: at once and without the hide hooks, or, animated, only if it can be hidden first.
  void Close(bool animate);

  bool HasColliderBg() const { return m_BgMaskObj != nullptr; }
  // The mask's image, or null.
  engine::Image* BgAlphaObj() const { return m_BgMaskObj ? m_BgMaskObj->Get<engine::Image>() : nullptr; }
  void SetWindowAlpha(float alpha);

  // Keeps the canvas clear of the top and bottom edges on a screen at least twice as high as wide, and says if it did.
  bool OpeniPhoneX(engine::Canvas& canvas);

  Core::UIPoolSet& PoolSet();

  // A window that overrides one of these calls the base's.
  void OnCreate() override { OnAwake(); }
  void OnFirstFrame() override;
  void OnFrame() override { OnUpdate(); }
  void OnLateFrame() override { OnLateUpdate(); }
  void OnDestroy() override { OnDestroyWindow(); }

 protected:
  // Leads the clicks of the buttons on and below `trans` to OnClickCollider, in place of their `onClick` listeners.
  // The buttons that exist in the window's first frame need no call.
  void RegisterBaseEvent(engine::SceneObject& trans);

  // Once, in this order; OnRefreshLanguage comes between the last two.
  virtual void OnInitProperty(UIWindowProperty& property) = 0;
  virtual void OnInit() {}
  virtual void OnInitEnd() {}
  virtual void OnAddBgMask(engine::SceneObject& /*go*/) {}

  // The object is activated between the first two, and the window is locked during the second.
  virtual void OnBeforeShow(const WindowContext& /*showData*/) {}
  virtual void OnShow(const WindowContext& /*showData*/) {}
  virtual void OnAfterShow(const WindowContext& /*showData*/) {}

  // The object is deactivated between the last two, and the window is locked during the second.
  virtual void OnBeforeHide(const WindowContext& /*hideData*/) {}
  virtual void OnHide(const WindowContext& /*hideData*/) {}
  virtual void OnAfterHide(const WindowContext& /*hideData*/) {}

  // `go` is the button's object.
  virtual void OnClickCollider(engine::SceneObject& /*go*/) {}
  virtual void OnClickBgMask() {}
  virtual void OnResetWindow() {}
  virtual void OnRefreshLanguage() {}

  // For the top window only: every frame, and when the back key goes down.
  virtual void OnInputKeyUpdate() {}
  virtual void OnAndroidBackDown() {}

  // The engine's callbacks.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDestroyWindow() {}

  bool isPhoneXDesign = false;

 private:
  friend class Core::WindowStack;

  void Init();
  void InitEnd() { OnInitEnd(); }
  void AfterAddBgMask(engine::SceneObject& bgMaskGo);
  void BeforeShow(const WindowContext& showData);
  void _Internal_OnShow(const WindowContext& showData) { OnShow(showData); }
  void AfterShow(const WindowContext& showData);
  void BeforeHide(const WindowContext& hideData);
  void _Internal_OnHide(const WindowContext& hideData) { OnHide(hideData); }
  void AfterHide(const WindowContext& hideData);
  void ResetWindow() { OnResetWindow(); }
  void RefreshLanguage() { OnRefreshLanguage(); }
  void InputKeyUpdate();

  void HandleClick(engine::SceneObject& button);

  static inline bool touchQuick = false;

  UIWindowProperty m_WindowProperty;
  bool m_IsShown = false;
  bool m_IsLock = false;
  engine::Ref<engine::SceneObject> m_BgMaskObj;
  int minPanelDepth_ = 1;
  std::optional<Core::UIPoolSet> _poolSet;
};

}  // namespace Game::UI
