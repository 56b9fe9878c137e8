#pragma once

#include <string>

namespace engine {

struct FlatGeometry;

// The interface as a whole.
class Interface {
 public:
  // The language of the texts, as a tag such as "ja", "ko", "zh-CN", "zh-TW" or "ru". It chooses among the regional
  // forms of a character, and a font that has all of the language's letters.
  static const std::string& TextLanguage();
  static void SetTextLanguage(std::string tag);

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame();
  static void LayOut();
  static void Paint(FlatGeometry& geometry);
};

}  // namespace engine
