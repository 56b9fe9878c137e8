/*
 * Answers reads from an in-memory copy of the stored values, so the store is reached just by Load
 * and Commit. A write goes both to that copy and to the pending changes, which Commit hands over.
 * Success empties the pending changes; failure keeps them, and later writes join them.
 */
#include "engine/device/preferences.h"

#include "engine/device/platform.h"
#include "engine/device/preference_store.h"
#include "engine/tasks/clock.h"

namespace engine {
namespace {

constexpr double kRetrySeconds = 2;

PreferenceMap values;
PreferenceChanges pending;
double nextAttempt = 0;

template <class T>
const T* Lookup(std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, PreferenceValue value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  // A new entry starts out as an empty string, so without isNew the first write of an empty string
  // would pass for unchanged and never become pending.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  pending.values[entry->first] = std::move(value);
}

}  // namespace

bool Preferences::Has(std::string_view key) { return values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Lookup<std::string>(key);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Lookup<int>(key);
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::Clear() {
  values.clear();
  pending = {.clearsAll = true};
}

void Preferences::Save() { nextAttempt = 0; }

void Preferences::Load() {
  PreferenceStore* store = Platform::Current().store;
  values = store ? store->Load() : PreferenceMap();
  pending = {};
  nextAttempt = 0;
}

void Preferences::Commit() {
  if ((!pending.clearsAll && pending.values.empty()) || Clock::RealNow() < nextAttempt) return;
  PreferenceStore* store = Platform::Current().store;
  if (!store || store->Commit(pending)) {
    pending = {};
  } else {
    // After a failure at 10 seconds, Commit returns early until 12, unless Save or Load sets the
    // time back to 0.
    nextAttempt = Clock::RealNow() + kRetrySeconds;
  }
}

}  // namespace engine
