#pragma once

// Records as JSON texts in the preferences.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/record/json_helper.h"
#include "engine/device/preferences.h"

// Copies the text under `key` to a key of its own, where the next save does not overwrite it.
void SetAsideUnreadable(std::string_view key);

// Nothing when the key is missing or its text is no valid form of the record. Such a text is set aside.
template <class Record>
std::optional<Record> LoadRecord(std::string_view key) {
  if (!engine::Preferences::Has(key)) return std::nullopt;
  std::optional<Record> stored = JsonUtil::JsonHelper::ToObject<Record>(engine::Preferences::GetString(key));
  if constexpr (requires { stored->IsPlayable(); }) {
    if (stored && !stored->IsPlayable()) stored.reset();
  }
  if constexpr (requires { stored->BoundCounters(); }) {
    if (stored) stored->BoundCounters();
  }
  if (!stored) SetAsideUnreadable(key);
  return stored;
}

// An empty std::optional stores nothing.
void SaveRecord(std::string_view key, const auto& record) {
  if (auto text = JsonUtil::JsonHelper::ToJson(record)) engine::Preferences::SetString(key, std::move(*text));
}
