/*
 * Picks the text or the MessagePack form for the templates in the header, which convert between
 * objects and JSON values.
 */
#include "data/record/json_helper.h"

#include "engine/core/log.h"

namespace JsonUtil {

std::optional<std::string> JsonHelper::Render(const record::WrittenJson& json, JsonLib lib) {
  if (json.is_null() || (lib != JsonLib::TextJson && lib != JsonLib::MessagePack)) return std::nullopt;
  return record::ToText(json);
}

record::ReadJson JsonHelper::Parse(std::string_view text, JsonLib lib) {
  switch (lib) {
    case JsonLib::TextJson:
      return record::FromText(text);
    case JsonLib::MessagePack:
      return record::FromMessagePack(text);
  }
  // Reached only by a `lib` outside both enumerators; the null given here makes reading a record
  // fail.
  return {};
}

// Unlike Render, a null value is still written, as "null" in the text form.
bool JsonHelper::Save(const record::WrittenJson& json, const std::filesystem::path& file, JsonLib lib) {
  if (file.empty()) return false;
  if (engine::WriteFile(file, lib == JsonLib::MessagePack ? record::ToMessagePack(json) : record::ToText(json))) {
    return true;
  }
  engine::Log::Error("JsonHelper.ToJsonFile() : cannot write {}", file.string());
  return false;
}

}  // namespace JsonUtil
