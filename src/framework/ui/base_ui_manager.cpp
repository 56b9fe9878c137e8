/*
 * Takes windows from template to shown, hidden and destroyed, with one set for the windows that
 * exist and a subset of it for those shown. A show request finds or makes the window, gives it a
 * depth and a mask, runs its show hooks and adds it to the shown set; a hide request starts from
 * that set and undoes the last steps. The window's own lock, taken in BeforeShow and BeforeHide,
 * keeps a second request out while an animation runs. Changes to the shown set mark the cached top
 * window as stale.
 */
#include "framework/ui/base_ui_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "framework/resources/resource_manager.h"
#include "framework/ui/ui_tools.h"

using namespace engine;

namespace Game::UI::Core {
namespace {

// Null also when the window has no animation of its own; the callers then finish the show or hide
// within the same call.
IWindowAnimation* AnimationOf(BaseWindow& window, bool animate) {
  return animate ? dynamic_cast<IWindowAnimation*>(&window) : nullptr;
}

}  // namespace

// Making windows

std::shared_ptr<Template> WindowStack::LoadTemplate(std::string_view path) {
  return ResourceManager::Instance().Load<Template>(path);
}

// An empty path is not treated as a failure here: CreateWindow still passes it to LoadTemplate,
// which a deriving class can override.
std::string_view WindowStack::GetTemplatePath(const WindowClass& type) {
  if (!UIResourceDefine::usePathAttribute) return {};
  if (!type.templatePath) {
    Log::Error("can't get windowPrefabPath from Attribute! windowId = {0}", ClassName(type.id));
  }
  return type.templatePath.value_or("");
}

BaseWindow* WindowStack::CreateWindow(const WindowClass& type) {
  const std::string_view path = GetTemplatePath(type);
  const auto windowTemplate = LoadTemplate(path);
  if (!windowTemplate) {
    Log::Error("Loaded window prefab is null! window = {0}, prefabPath = {1}", ClassName(type.id), path);
    return nullptr;
  }
  BaseWindow& window = GetOrBindScript(windowTemplate->Instantiate(), type);
  // Init has to come first, since it fills in the window property from which EndInitWindow reads
  // the layer.
  BeginInitWindow(window);
  EndInitWindow(window, false);
  return &window;
}

// A window that is already active gets its depth and mask here, because no show request has done
// it; an inactive one gets them when it is first shown or preloaded.
void WindowStack::AdoptWindow(BaseWindow& window) {
  BeginInitWindow(window);
  EndInitWindow(window, true);
  if (window.Object().IsActive()) ApplyWindowShowProperty(window);
}

void WindowStack::EndInitWindow(BaseWindow& window, bool isExistOnInit) {
  SceneObject* layerRoot = GetTargetWindowRoot(window.WindowProperty().windowType);
  UITools::AddChildToTarget(layerRoot, &window.Object(), !isExistOnInit, false);
  // Registered before the InitEnd hooks run, so that they can already find the window by its type.
  AddWindow(window);
  window.InitEnd();
  for (IWindowInit* part : window.Object().GetAllBelow<IWindowInit>()) part->OnWindowInitEnd();
}

// Showing

WindowStack::Preparation WindowStack::PrepareToShowWindow(const WindowClass& type) {
  if (BaseWindow* shown = m_ShownWindowsDic.Find(type.id)) return {false, shown};
  BaseWindow* window = Base_GetWindow(type.id);
  if (!window) window = CreateWindow(type);
  if (!window) Log::Error("CreateWindow() failed! window = {0}", ClassName(type.id));
  // A window in its exit animation has left the shown set but is still locked, so a show request
  // during that time is dropped, not queued. The caller still receives the window.
  if (!window || window->IsLock()) return {false, window};
  ApplyWindowShowProperty(*window);
  return {true, window};
}

void WindowStack::ApplyWindowShowProperty(BaseWindow& window) {
  AdjustWindowDepth(window);
  AddColliderBgForWindow(window);
}

void WindowStack::AdjustWindowDepth(BaseWindow& window) {
  const UIWindowType layer = window.WindowProperty().windowType;
  SceneObject* layerRoot = GetTargetWindowRoot(layer);
  if (!layerRoot) return;
  // The cap keeps `highest + 1` from overflowing.
  const int highest = std::min(UITools::GetTargetMaxPanelDepth(layerRoot, false), std::numeric_limits<int>::max() - 1);
  // Puts the window above everything in its layer, but never below the layer's base. With a base
  // of 100, a highest order of 40 gives max(41, 100) = 100, and one of 130 gives 131.
  const int depth = std::max(highest + 1, GetTargetWindowBaseDepth(layer));
  if (depth == window.minPanelDepth_) return;
  UITools::SetTargetMinPanelDepth(&window.Object(), depth);
  window.minPanelDepth_ = depth;
}

void WindowStack::AddColliderBgForWindow(BaseWindow& window) {
  const UIWindowProperty& property = window.WindowProperty();
  // The mask outlives a hide, so a window that is shown again keeps the one it has.
  if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) return;
  const bool isTransparent = property.bgMaskMode == UIWindowBgMaskMode::Normal;
  SceneObject* mask = UITools::AddBgColliderToTarget(&window.Object(), isTransparent, property.bgMaskAlpha).mask;
  if (!mask) return Log::Error("AddColliderBgForWindow() failed! window = {0}", ClassName(typeid(window)));
  window.AfterAddBgMask(*mask);
}

BaseWindow* WindowStack::Base_ShowWindow(const WindowClass& type, bool animate, Action onComplete,
                                         const WindowContext& showData) {
  const auto [goesOn, window] = PrepareToShowWindow(type);
  if (!goesOn) return window;

  window->BeforeShow(showData);
  window->Object().SetActive(true);
  window->_Internal_OnShow(showData);
  if (IWindowAnimation* animation = AnimationOf(*window, animate)) {
    // The window may be destroyed before the animation reports its end. AfterShow is then skipped,
    // but `onComplete` still runs.
    animation->EnterAnimation(showData, [window = Ref(window), showData, onComplete] {
      if (window) window->AfterShow(showData);
      if (onComplete) onComplete();
    });
    // Counts as shown from the start of the animation, so a repeated request returns early in
    // PrepareToShowWindow instead of running the hooks twice.
    AddShownWindow(*window);
  } else {
    window->AfterShow(showData);
    // Added before `onComplete`, so that the callback can already hide this window or find it as
    // the top one.
    AddShownWindow(*window);
    if (onComplete) onComplete();
  }
  onWindowShowImmediate(*window);
  return window;
}

// Leaves a new window initialised, with depth and mask, but inactive, outside the shown set and
// without any show hook having run. A window that is shown or locked stays as it is.
BaseWindow* WindowStack::Base_PreLoadWindow(const WindowClass& type) {
  const auto [goesOn, window] = PrepareToShowWindow(type);
  if (goesOn) window->Object().SetActive(false);
  return window;
}

// Hiding

BaseWindow* WindowStack::PrepareToHideWindow(const std::type_info& id) const {
  // Only the shown set is searched, so preloaded, adopted and already hiding windows give null.
  // The lock also turns away a hide during the enter animation.
  BaseWindow* window = m_ShownWindowsDic.Find(id);
  return window && !window->IsLock() ? window : nullptr;
}

// OnHide runs while the object is still active; deactivating it ends its tasks, and AfterHide then
// releases the lock.
void WindowStack::FinishHide(BaseWindow& window, const WindowContext& hideData) {
  window._Internal_OnHide(hideData);
  window.Object().SetActive(false);
  window.AfterHide(hideData);
}

void WindowStack::Base_HideWindow(const std::type_info& id, bool animate, Action onComplete,
                                  const WindowContext& hideData) {
  BaseWindow* window = PrepareToHideWindow(id);
  if (!window) return;

  window->BeforeHide(hideData);
  if (IWindowAnimation* animation = AnimationOf(*window, animate)) {
    animation->ExitAnimation(hideData, [window = Ref(window), hideData, onComplete] {
      if (window) FinishHide(*window, hideData);
      if (onComplete) onComplete();
    });
    // Leaves the shown set while still visible, so the top window, and with it the key input,
    // passes on at the start of the exit animation.
    RemoveShownWindow(*window);
  } else {
    FinishHide(*window, hideData);
    RemoveShownWindow(*window);
    if (onComplete) onComplete();
  }
  onWindowHideImmediate(*window);
}

// Skips animations and ignores locks, so a window in the middle of its enter animation is hidden
// as well.
void WindowStack::Base_HideAllWindow(bool includeFixed) {
  for (BaseWindow* window : m_ShownWindowsDic.Windows()) {
    if (!includeFixed && window->WindowProperty().windowType == UIWindowType::Fixed) continue;
    window->BeforeHide({});
    FinishHide(*window, {});
    RemoveShownWindow(*window);
  }
}

// Destroying and resetting

void WindowStack::Base_DestroyWindow(const std::type_info& id) {
  BaseWindow* window = Base_GetWindow(id);
  if (!window) return Log::Info("the window is not exist, can't destroy it! window = {0}", ClassName(id));
  DestroyWindows({window});
}

void WindowStack::Base_DestroyAllWindow() {
  std::vector<BaseWindow*> windows = m_AllWindowsDic.Windows();
  std::erase_if(windows, [](const BaseWindow* window) { return window->WindowProperty().dontDestroy; });
  DestroyWindows(windows);
}

void WindowStack::DestroyWindows(const std::vector<BaseWindow*>& windows) {
  // The whole batch leaves both sets before the first event is raised, so a listener cannot look
  // up a window that is about to go. The hide hooks do not run.
  for (const BaseWindow* window : windows) {
    RemoveShownWindow(*window);
    m_AllWindowsDic.Remove(*window);
  }
  for (BaseWindow* window : windows) {
    onWindowDestroyImmediate(*window);
    // Out of its layer at once, so that it does not count for the depth of the next window.
    window->Object().SetParent(nullptr, Keep::Local);
    window->Object().Destroy();
  }
}

void WindowStack::Base_ResetWindow(const std::type_info& id) {
  BaseWindow* window = Base_GetWindow(id);
  if (!window) return Log::Info("the window is not exist, can't reset it! window = {0}", ClassName(id));
  window->ResetWindow();
}

void WindowStack::RefreshAllWindowsLanguage() {
  for (BaseWindow* window : m_AllWindowsDic.Windows()) window->RefreshLanguage();
}

void WindowStack::ForgetAllWindows() {
  m_ShownWindowsDic = {};
  m_AllWindowsDic = {};
  MarkTopWindowDirty();
}

// The top window

void WindowStack::AddShownWindow(BaseWindow& window) {
  m_ShownWindowsDic.Add(window);
  MarkTopWindowDirty();
}

void WindowStack::RemoveShownWindow(const BaseWindow& window) {
  m_ShownWindowsDic.Remove(window);
  MarkTopWindowDirty();
}

BaseWindow* WindowStack::Base_GetCurrentTopWindow() {
  // The exchange reads and clears the flag in one step. A null cache also forces a new search,
  // which covers a destroyed window. Of shown windows at depths 100, 131 and 120, the one at 131
  // wins.
  if (std::exchange(m_CheckTopWindowFlag, false) || !m_TopWindowCache) {
    const std::vector<BaseWindow*> shown = m_ShownWindowsDic.Windows();
    m_TopWindowCache = shown.empty() ? nullptr : std::ranges::max(shown, {}, &BaseWindow::MinPanelDepth);
  }
  return m_TopWindowCache;
}

void WindowStack::PassKeysToFocusWindow() {
  if (BaseWindow* window = Base_GetCurrentFocusWindow()) window->InputKeyUpdate();
}

}  // namespace Game::UI::Core
