#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "framework/ui/base_window.h"

namespace Game::UI {

// A window class as a value: all that it takes to make a window of it.
struct WindowClass {
  template <std::derived_from<BaseWindow> T>
  static WindowClass Of() {
    return {.id = typeid(T),
            .bind = [](engine::SceneObject& object) -> BaseWindow& { return object.GetOrAdd<T>(); },
            .templatePath = Core::UIAttributeTools::GetResourcePathFromAttribute<UIResPathAttribute, T>()};
  }

  const std::type_info& id;
  // Finds the window's component on an object made from the template, or adds it.
  BaseWindow& (*bind)(engine::SceneObject& object);
  // Nothing for a class that names no template.
  std::optional<std::string_view> templatePath;
};

}  // namespace Game::UI
