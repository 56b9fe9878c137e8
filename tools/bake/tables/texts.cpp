/*
 * Merges the JSON files of a folder into one list of rows, in which each key becomes the ID of its
 * row. ReadRow fills and checks one row, while ReadTexts remembers the file that each key came
 * from, so that the error for a repeated key can name both files.
 */
#include "bake/tables/texts.h"

#include <fmt/format.h>

#include <map>

#include "bake/bake_error.h"
#include "bake/sources.h"
#include "data/record/json.h"
#include "engine/core/text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

table::languageDefine ReadRow(const fs::path& file, const std::string& key, const nlohmann::json& columns) {
  table::languageDefine row{.ID = key};
  if (!record::Read(columns, row)) throw BakeError(file, fmt::format("\"{}\" is not an object of texts", key));
  record::ForEachField(row, [&](record::FieldInfo column, const std::string& text) {
    // Trimming makes a text of nothing but spaces fail just as an empty one does.
    if (engine::Trim(text).empty()) throw BakeError(file, fmt::format("\"{}\" lacks {}", key, column.name));
  });
  return row;
}

}  // namespace

std::vector<table::languageDefine> ReadTexts(const fs::path& folder) {
  std::vector<table::languageDefine> rows;
  std::map<std::string, fs::path> homes;
  for (const fs::path& file : SourcesIn(folder)) {
    const nlohmann::json texts = ReadJsonSource(file);
    for (const auto& [key, columns] : texts.items()) {
      // emplace leaves an existing entry as it is, so for a repeated key home still points to the
      // first file.
      const auto [home, isNew] = homes.emplace(key, file.filename());
      if (!isNew) throw BakeError(file, fmt::format("\"{}\" is in {} too", key, home->second.string()));
      rows.push_back(ReadRow(file, key, columns));
    }
  }
  return rows;
}

}  // namespace bake
