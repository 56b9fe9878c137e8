/*
 * Keeps values and actions in two separate maps, so one key may name both. Lookups hand out copies
 * and add no entry for an unknown key.
 */
#include "framework/utilities/context_data.h"

#include <utility>

using namespace engine;

namespace Game {

ContextBag::ContextBag(std::string dataName, std::any data, const Values& dataDic)
    : name(std::move(dataName)), data(std::move(data)) {
  // Goes through Add, so that an entry with an empty key is dropped here too.
  for (const auto& [key, value] : dataDic) Add(key, value);
}

std::any ContextBag::operator[](std::string_view key) const {
  const auto entry = m_DicDatas.find(key);
  return entry != m_DicDatas.end() ? entry->second : std::any();
}

void ContextBag::Add(const std::string& key, std::any value) {
  if (!key.empty()) m_DicDatas[key] = std::move(value);
}

void ContextBag::AddAction(const std::string& key, Action action) {
  if (!key.empty() && action) m_DicActions[key] = std::move(action);
}

Action ContextBag::GetAction(std::string_view key) const {
  const auto entry = m_DicActions.find(key);
  return entry != m_DicActions.end() ? entry->second : Action();
}

}  // namespace Game
