/*
 * Turns event values into text and keeps parameters as a list of pairs with unique names, in which
 * order matters more than lookup speed.
 */
#include "services/analytics/event_params.h"

#include <algorithm>

namespace services {

std::string EventValue::ToString() const {
  return std::visit(
      []<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
          return {};
        } else if constexpr (std::same_as<T, bool>) {
          // Needs a branch of its own, since fmt would spell it "true" or "false" in lower case.
          return std::string(TruthText(value));
        } else {
          return fmt::to_string(value);
        }
      },
      value_);
}

EventParams::EventParams(std::initializer_list<Pair> pairs) {
  for (const auto& [name, value] : pairs) Add(name, value);
}

void EventParams::Add(std::string_view name, EventValue value) {
  // A linear search, so the list keeps its order.
  const auto known = std::ranges::find(pairs_, name, &Pair::first);
  if (known != pairs_.end()) {
    known->second = std::move(value);
  } else {
    pairs_.emplace_back(name, std::move(value));
  }
}

}  // namespace services
