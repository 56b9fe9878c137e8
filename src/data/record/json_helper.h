#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/record/json.h"
#include "data/record/message_pack.h"
#include "engine/core/files.h"

namespace JsonUtil {

// Converts records, and lists and maps of them, to and from their stored forms. Reading gives nothing for whatever
// is not a valid form of T, an empty text included.
class JsonHelper {
 public:
  enum class JsonLib { TextJson, MessagePack };

  JsonHelper() = delete;

  // Both forms read the same as text. Nothing for an empty std::optional or a null pointer.
  template <class T>
  static std::optional<std::string> ToJson(const T& object, JsonLib lib = JsonLib::TextJson) {
    return Render(record::Write(object), lib);
  }

  template <class T>
  static std::optional<T> ToObject(std::string_view text, JsonLib lib = JsonLib::TextJson) {
    return record::Read<T>(Parse(text, lib));
  }

  template <class T>
  static std::optional<T> ToObjectByMessagePack(std::string_view bytes) {
    return ToObject<T>(bytes, JsonLib::MessagePack);
  }

  template <class T>
  static std::optional<T> ToObjectWithPath(const std::filesystem::path& file, JsonLib lib = JsonLib::TextJson) {
    return ToObject<T>(engine::ReadFile(file).value_or(""), lib);
  }

  // False when the file could not be written.
  template <class T>
  static bool ToJsonFile(const T& object, const std::filesystem::path& file, JsonLib lib = JsonLib::TextJson) {
    return Save(record::Write(object), file, lib);
  }

 private:
  static std::optional<std::string> Render(const record::WrittenJson& json, JsonLib lib);
  static record::ReadJson Parse(std::string_view text, JsonLib lib);
  static bool Save(const record::WrittenJson& json, const std::filesystem::path& file, JsonLib lib);
};

}  // namespace JsonUtil
