#pragma once

// A record is a plain struct that lists its fields once, with RECORD_FIELDS. Its JSON form, its form in the table
// file and the lookup of a field by name all follow from that list.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

// Goes after the fields, in their stored order. A table row's fields are numbered by their place here.
#define RECORD_FIELDS(...)                              \
  auto Fields() { return std::tie(__VA_ARGS__); }       \
  auto Fields() const { return std::tie(__VA_ARGS__); } \
  static constexpr std::string_view kFieldList = #__VA_ARGS__

namespace record {

template <class T>
concept Record = requires(T& value) { value.Fields(); };

template <Record T>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(std::declval<T&>().Fields())>;

template <Record T>
inline constexpr auto kFieldNames = [] {
  std::array<std::string_view, kFieldCount<T>> names;
  std::string_view rest = std::remove_const_t<T>::kFieldList;
  for (std::string_view& name : names) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    name = rest.substr(0, rest.find(','));
    rest.remove_prefix(name.size());
  }
  return names;
}();

struct FieldInfo {
  int number;
  std::string_view name;
};

// Calls visit(FieldInfo, field) for each field in order.
template <Record T>
void ForEachField(T& value, auto&& visit) {
  int number = 0;
  const auto visitNext = [&](auto& field) {
    visit(FieldInfo{number, kFieldNames<T>[number]}, field);
    ++number;
  };
  std::apply([&](auto&... fields) { (visitNext(fields), ...); }, value.Fields());
}

// Calls visit(field) for the field of that name. False when there is none.
template <Record T>
bool VisitField(T& value, std::string_view name, auto&& visit) {
  bool found = false;
  ForEachField(value, [&](FieldInfo info, auto& field) {
    if (info.name != name) return;
    found = true;
    visit(field);
  });
  return found;
}

}  // namespace record
