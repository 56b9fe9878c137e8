#pragma once

// The JSON form of records and of what they are made of: numbers, texts, enumerations, lists and maps with text
// keys. A point is [x, y, z] and a colour "rrggbb". An empty std::optional is null, and a std::shared_ptr stands for
// what it points to.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/record/fields.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace record {

// Written JSON keeps its members in order. JSON is read into the sorted kind, because an ordered object is searched
// member by member, and a large model's progress has many thousands.
using WrittenJson = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept TextMap = requires { typename T::mapped_type; };

// The double with the fewest digits that reads back as `value`. JSON has no form for NaN or infinity: they give 0.
double Shortest(float value);

template <std::integral T>
bool ReadInteger(const ReadJson& json, T& value) {
  const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  if (fits) value = json.get<T>();
  return fits;
}

template <std::floating_point T>
bool ReadReal(const ReadJson& json, T& value) {
  if (!json.is_number() || !std::isfinite(json.get<T>())) return false;
  value = json.get<T>();
  return true;
}

}  // namespace detail

WrittenJson Write(engine::Vec3 point);
WrittenJson Write(engine::Color8 color);
bool Read(const ReadJson& json, engine::Vec3& point);
bool Read(const ReadJson& json, engine::Color8& color);

template <class T>
WrittenJson Write(const T& value) {
  if constexpr (Record<T> || detail::TextMap<T>) {
    // The names are known to differ, so they are appended without the search that insertion makes.
    WrittenJson::object_t members;
    if constexpr (Record<T>) {
      members.reserve(kFieldCount<T>);
      ForEachField(value, [&](FieldInfo info, const auto& field) { members.emplace_back(info.name, Write(field)); });
    } else {
      members.reserve(value.size());
      for (const auto& [key, item] : value) members.emplace_back(key, Write(item));
    }
    return WrittenJson(std::move(members));
  } else if constexpr (detail::kIs<T, std::vector>) {
    WrittenJson items = WrittenJson::array();
    for (const auto& item : value) items.push_back(Write(item));
    return items;
  } else if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
    return value ? Write(*value) : WrittenJson();
  } else if constexpr (std::same_as<T, float>) {
    return detail::Shortest(value);
  } else {
    return value;
  }
}

template <class T>
bool Read(const ReadJson& json, T& value);

namespace detail {

// Null stands for a text, list, map or record that was never set, which leaves the default in place.
template <class T>
bool ReadMember(const ReadJson& json, T& value) {
  constexpr bool kHasDefault = std::is_class_v<T> && !kIs<T, std::optional> && !kIs<T, std::shared_ptr>;
  return (kHasDefault && json.is_null()) || Read(json, value);
}

template <Record T>
bool ReadFields(const ReadJson& json, T& value) {
  bool valid = true;
  ForEachField(value, [&](FieldInfo info, auto& field) {
    const auto member = json.find(info.name);
    if (valid && member != json.end()) valid = ReadMember(*member, field);
  });
  return valid;
}

}  // namespace detail

// Fills `value` from `json`. Members that name no field are passed over, and fields without a member stay as they
// are. False when something has the wrong type or does not fit; `value` is then partly filled.
template <class T>
bool Read(const ReadJson& json, T& value) {
  if constexpr (Record<T>) {
    return json.is_object() && detail::ReadFields(json, value);
  } else if constexpr (detail::TextMap<T>) {
    if (!json.is_object()) return false;
    value.clear();
    for (const auto& [key, item] : json.items()) {
      if (!detail::ReadMember(item, value[key])) return false;
    }
    return true;
  } else if constexpr (detail::kIs<T, std::vector>) {
    if (!json.is_array()) return false;
    value.clear();
    for (const ReadJson& item : json) {
      if (!Read(item, value.emplace_back())) return false;
    }
    return true;
  } else if constexpr (detail::kIs<T, std::optional>) {
    value.reset();
    return json.is_null() || Read(json, value.emplace());
  } else if constexpr (detail::kIs<T, std::shared_ptr>) {
    value = std::make_shared<typename T::element_type>();
    return detail::ReadMember(json, *value);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Read(json, number)) return false;
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    if (json.type() != ReadJson(T()).type()) return false;
    json.get_to(value);
    return true;
  } else if constexpr (std::integral<T>) {
    return detail::ReadInteger(json, value);
  } else {
    return detail::ReadReal(json, value);
  }
}

// A new T filled from `json`; nothing when that is no valid form of a T.
template <class T>
std::optional<T> Read(const ReadJson& json) {
  T value{};
  if (!Read(json, value)) return std::nullopt;
  return value;
}

// On one line. Bytes that are not UTF-8 become U+FFFD.
std::string ToText(const WrittenJson& json);

// A text that is not JSON gives a value that no Read accepts.
ReadJson FromText(std::string_view text);

}  // namespace record
