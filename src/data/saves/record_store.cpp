/*
 * Copies an unreadable entry's text to a side key, "guide" to "guide.unreadable", replacing any
 * copy already there.
 */
#include "data/saves/record_store.h"

#include "engine/core/log.h"

using namespace engine;

void SetAsideUnreadable(std::string_view key) {
  const std::string sideKey = fmt::format("{}.unreadable", key);
  Log::Warning("DateManager : \"{}\" cannot be read and is kept as \"{}\"", key, sideKey);
  Preferences::SetString(sideKey, Preferences::GetString(key));
}
