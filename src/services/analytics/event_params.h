#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// The value of an event's parameter, as its sender gave it. A value of a type not listed here becomes its text.
class EventValue {
 public:
  using Variant = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string>;

  // No value. An event with such a parameter cannot be sent.
  EventValue() = default;

  template <class T>
    requires(fmt::is_formattable<T>::value)
  EventValue(const T& value) {
    if constexpr (kIsOneOf<T, std::int32_t, std::int64_t, float, double, bool>) {
      value_ = value;
    } else {
      value_ = fmt::format("{}", value);
    }
  }

  const Variant& Get() const { return value_; }

  // A bool is "True" or "False"; no value is an empty text.
  std::string ToString() const;

  bool operator==(const EventValue&) const = default;

 private:
  template <class T, class... Types>
  static constexpr bool kIsOneOf = (std::same_as<T, Types> || ...);

  Variant value_;
};

// An event's parameters, in the order they were added.
class EventParams {
 public:
  using Pair = std::pair<std::string, EventValue>;

  EventParams() = default;
  EventParams(std::initializer_list<Pair> pairs);

  // A name that is already there keeps its place and takes the new value.
  void Add(std::string_view name, EventValue value);

  auto begin() const { return pairs_.begin(); }
  auto end() const { return pairs_.end(); }
  std::size_t size() const { return pairs_.size(); }

 private:
  std::vector<Pair> pairs_;
};

// "True" or "False": how truth values are spelt in events, log lines and stored flags.
constexpr std::string_view TruthText(bool value) { return value ? "True" : "False"; }

}  // namespace services
