#pragma once

// How a class names the resource that it is made from: by a static member `kResPath`, which its subclasses inherit.

#include <concepts>
#include <optional>
#include <string_view>

namespace Game::UI {

// The path of a window's template among the packaged resources.
struct UIResPathAttribute {
  std::string_view path;
};

namespace Core::UIAttributeTools {

template <class T>
concept IPathAttribute = requires(const T& attribute) {
  { attribute.path } -> std::convertible_to<std::string_view>;
};

// The path of the attribute of type T that `Class` carries; nothing when it carries none.
template <IPathAttribute T, class Class>
constexpr std::optional<std::string_view> GetResourcePathFromAttribute() {
  if constexpr (requires { Class::kResPath; }) {
    const T& attribute = Class::kResPath;
    return attribute.path;
  } else {
    return std::nullopt;
  }
}

}  // namespace Core::UIAttributeTools
}  // namespace Game::UI
