#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Game {

// What one piece of code hands to another: a name, one value, and bags of named values and actions.
// An empty key names nothing, so writes under it are ignored. A range-for walks the named values.
class ContextBag {
 public:
  using Values = std::map<std::string, std::any, std::less<>>;

  ContextBag() = default;
  explicit ContextBag(std::string dataName, std::any data = {}, const Values& dataDic = {});

  // Empty for a key that has no value.
  std::any operator[](std::string_view key) const;
  void Add(const std::string& key, std::any value);
  void Remove(const std::string& key) { m_DicDatas.erase(key); }
  bool ContainsKey(std::string_view key) const { return m_DicDatas.contains(key); }

  // An empty action is ignored.
  void AddAction(const std::string& key, engine::Action action);
  void RemoveAction(const std::string& key) { m_DicActions.erase(key); }
  bool ContainsActionKey(std::string_view key) const { return m_DicActions.contains(key); }
  engine::Action GetAction(std::string_view key) const;

  // The named values, in the order of their keys.
  const Values& GetEnumerator() const { return m_DicDatas; }
  Values::const_iterator begin() const { return m_DicDatas.begin(); }
  Values::const_iterator end() const { return m_DicDatas.end(); }

  std::string name;
  std::any data;

 private:
  Values m_DicDatas;
  std::map<std::string, engine::Action, std::less<>> m_DicActions;
};

// A context for anything but windows, which have a type of their own.
class BaseContextData : public ContextBag {
 public:
  using ContextBag::ContextBag;
};

}  // namespace Game
