#pragma once

#include <map>
#include <string>

// A few words that do not come from the language table.
struct ClientString {
  static inline const std::map<std::string, std::string> LocalizationDict = {{"Help", "帮助"}, {"Like", "点赞"}};
};
