#pragma once

#include <string>
#include <string_view>

namespace engine {

// Texts and integers that outlive the run. All writes of one frame reach the store together at its end.
class Preferences {
 public:
  static bool Has(std::string_view key);

  // The fallback stands in for a missing value and for one of the other type.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);

  static void SetString(std::string_view key, std::string value);
  static void SetInt(std::string_view key, int value);

  static void Clear();

  // Makes sure that the end of this frame tries the store, even if it has just failed.
  static void Save();

 private:
  friend class Engine;
  static void Load();
  static void Commit();
};

}  // namespace engine
