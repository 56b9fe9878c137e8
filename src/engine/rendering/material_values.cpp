/*
 * Looks values up by a linear search through the entries, in the order they were added.
 */
#include "engine/rendering/material_values.h"

#include <algorithm>

namespace engine {

const MaterialValues::Value* MaterialValues::Find(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::first);
  return entry == entries_.end() ? nullptr : &entry->second;
}

void MaterialValues::Set(std::string_view name, Value value) {
  const auto entry = std::ranges::find(entries_, name, &Entry::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(name, std::move(value));
  } else {
    // The new value may be of another kind; reading the old kind then gives the fallback.
    entry->second = std::move(value);
  }
}

}  // namespace engine
