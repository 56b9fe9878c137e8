/*
 * Gives windows their lifecycle steps, click handling and ways to close themselves. The window
 * stack calls the private steps in order, and each wraps a virtual hook with the changes to the
 * shown and lock flags. Hide and Close go back through UIManager, so the stack's sets stay in
 * step.
 */
#include "framework/ui/base_window.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/coroutine_controller.h"
#include "framework/ui/ui_event_listener.h"
#include "framework/ui/ui_manager.h"

using namespace engine;

namespace Game::UI {
namespace {

constexpr int kTallScreenRatio = 2;
constexpr float kTallScreenInset = 88;

}  // namespace

void BaseWindow::Init() {
  CheckComponent();
  OnInitProperty(m_WindowProperty);
  OnInit();
  OnRefreshLanguage();
}

void BaseWindow::OnFirstFrame() {
  // Registration clears the buttons' listeners, so it comes before OnStart, whose own listeners
  // would otherwise be lost.
  RegisterBaseEvent(Object());
  OnStart();
}

void BaseWindow::RegisterBaseEvent(SceneObject& trans) {
  for (Button* button : trans.GetAllBelow<Button>(Include::Inactive)) {
    button->onClick.Clear();
    button->onClick.Add(this, [this, object = Ref(&button->Object())] { HandleClick(*object); });
  }
}

void BaseWindow::HandleClick(SceneObject& button) {
  // Runs on CoroutineController because the click may hide this window and end its tasks;
  // `touchQuick` would then stay set and block the buttons of all windows.
  CoroutineController::Instance().DelayDoAction(touchDelay, [] { touchQuick = false; });
  if (!m_IsLock && !touchQuick) OnClickCollider(button);
  touchQuick = true;
}

void BaseWindow::AfterAddBgMask(SceneObject& bgMaskGo) {
  if (m_BgMaskObj) m_BgMaskObj->Destroy();
  m_BgMaskObj = bgMaskGo;
  UIEventListener::Get(&bgMaskGo)->onClick = [window = Ref(this)](SceneObject&, PointerEvent&) {
    if (window && !window->m_IsLock) window->OnClickBgMask();
  };
  OnAddBgMask(bgMaskGo);
}

void BaseWindow::SetWindowAlpha(float alpha) {
  if (Image* mask = BgAlphaObj()) mask->color = kBlack.WithAlpha(alpha);
}

void BaseWindow::BeforeShow(const WindowContext& showData) {
  OnBeforeShow(showData);
  // Set after the hook, so OnBeforeShow still sees the state from before the show.
  m_IsShown = m_IsLock = true;
}

void BaseWindow::AfterShow(const WindowContext& showData) {
  m_IsLock = false;
  OnAfterShow(showData);
}

void BaseWindow::BeforeHide(const WindowContext& hideData) {
  OnBeforeHide(hideData);
  m_IsLock = true;
}

void BaseWindow::AfterHide(const WindowContext& hideData) {
  m_IsShown = m_IsLock = false;
  OnAfterHide(hideData);
}

void BaseWindow::InputKeyUpdate() {
  if (Input::KeyPressed(Key::Back)) OnAndroidBackDown();
  OnInputKeyUpdate();
}

void BaseWindow::Hide(bool animate) {
  if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->HideWindow(this, animate);
}

void BaseWindow::Hide(Action onComplete) {
  if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->HideWindow(this, std::move(onComplete));
}

void BaseWindow::Close(bool animate) {
  // The manager is looked up when the action runs, which can be after an exit animation, and is
  // not created anew.
  const Action destroy = [window = Ref(this)] {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) manager->DestroyWindow(window);
  };
  if (animate) {
    Hide(destroy);
  } else {
    destroy();
  }
}

bool BaseWindow::OpeniPhoneX(Canvas& canvas) {
  // A 1080 by 2340 screen has a ratio of about 2.17 and is inset; 1080 by 1920, at about 1.78, is
  // not.
  if (Device::Screen().y / Device::Screen().x < kTallScreenRatio) return false;
  canvas.Object().Rectangle().SetOffsets({0, kTallScreenInset}, {0, -kTallScreenInset});
  return isPhoneXDesign = true;
}

Core::UIPoolSet& BaseWindow::PoolSet() { return _poolSet ? *_poolSet : _poolSet.emplace(*this); }

}  // namespace Game::UI
