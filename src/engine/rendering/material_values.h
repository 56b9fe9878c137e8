#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/rendering/texture.h"

namespace engine {

// Named values for a shader's uniforms: a float for a `float`, a colour for a `vec4`, a texture for a `sampler2D`.
// The names are the uniforms' own, such as "_Color". An empty set holds no memory.
class MaterialValues {
 public:
  using Value = std::variant<float, Color, std::shared_ptr<const Texture>>;
  using Entry = std::pair<std::string, Value>;

  MaterialValues() = default;
  MaterialValues(std::initializer_list<Entry> entries) : entries_(entries) {}

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> value) { Set(name, std::move(value)); }

  // A name without a value of that kind reads as 0, white or null.
  float GetFloat(std::string_view name) const { return Get(name, 0.0f); }
  Color GetColor(std::string_view name) const { return Get(name, kWhite); }
  std::shared_ptr<const Texture> GetTexture(std::string_view name) const {
    return Get(name, std::shared_ptr<const Texture>());
  }

  const Value* Find(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  void Set(std::string_view name, Value value);

  template <class T>
  T Get(std::string_view name, T missing) const {
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : missing;
  }

  std::vector<Entry> entries_;
};

// Values of one view that come before those of the material that it shares with others.
using MaterialOverrides = MaterialValues;

}  // namespace engine
