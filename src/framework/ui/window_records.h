#pragma once

// What a window says about itself, and what it is told when it is shown or hidden.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/utilities/context_data.h"

namespace Game::UI {

// A window's layer. The value is the layer's lowest sorting order.
enum class UIWindowType {
  Bottom = 2,
  // Spared when all windows are hidden, unless asked otherwise.
  Fixed = 10,
  Normal = 100,
  Normal2 = 200,
  Popup = 300,
  Popup2 = 400,
  Top = 600,
  Top2 = 800,
};

// A mask takes every touch that the window itself does not. The normal one is invisible.
enum class UIWindowBgMaskMode { None, Normal, Black };

struct UIWindowProperty {
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
  float bgMaskAlpha = 0.6f;
  // Spares the window when all are destroyed.
  bool dontDestroy = false;
};

// What a request hands to the window that it shows or hides.
class UIWindowContextData : public ContextBag {
 public:
  using ContextBag::ContextBag;
};

using WindowContext = std::optional<UIWindowContextData>;

// For a window that comes and goes with an animation. It stays locked until it calls `onComplete`.
class IWindowAnimation {
 public:
  virtual ~IWindowAnimation() = default;
  virtual void EnterAnimation(const WindowContext& showData, engine::Action onComplete) = 0;
  virtual void ExitAnimation(const WindowContext& hideData, engine::Action onComplete) = 0;
};

// For a component on an active object of a window that wants to know when the window has been set up.
class IWindowInit {
 public:
  virtual ~IWindowInit() = default;
  virtual void OnWindowInitEnd() = 0;
};

// The settings of the window system.
struct UIResourceDefine {
  // While this is off no window finds its template.
  static inline bool usePathAttribute = true;
  // Root canvases with these tags are never taken for the interface's own.
  static inline std::vector<std::string> excludeTagsForUIRoot;
  static constexpr std::string_view uiRootTemplatePath = "UIPrefabs/UI Root";
};

}  // namespace Game::UI
