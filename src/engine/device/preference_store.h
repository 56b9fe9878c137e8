#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::string, int>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The writes since the last commit: first the clearing, if any, then the values.
struct PreferenceChanges {
  bool clearsAll = false;
  PreferenceMap values;
};

// Where the host keeps the preferences between runs.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual PreferenceMap Load() = 0;

  // Stores all of the changes or none of them. After a failure they are offered again later, with any newer ones.
  virtual bool Commit(const PreferenceChanges& changes) = 0;
};

}  // namespace engine
