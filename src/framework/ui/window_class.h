#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "framework/ui/base_window.h"

namespace Game::UI {

// A window class as a value: all that it takes to make a window of it.
struct WindowClass {
  template <std::derived_from<BaseWindow> T>
  static WindowClass Of() {
    WindowClass windowClass{.id = typeid(T),
                            .bind = [](engine::SceneObject& object) -> BaseWindow& { return object.GetOrAdd<T>(); }};
    if constexpr (requires { T::kResPath; }) windowClass.templatePath = T::kResPath;
    return windowClass;
  }

  const std::type_info& id;
  // Finds the window's component on an object made from the template, or adds it.
  BaseWindow& (*bind)(engine::SceneObject& object);
  // Empty for a class that names no template.
  std::string_view templatePath;
};

}  // namespace Game::UI
