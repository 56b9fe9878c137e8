#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Whole-file reads and writes. A file that fails gives a warning and no result; a missing resource only the latter.
struct FileHelper {
  enum class LoadType { Resource, IO };

  static std::optional<std::string> ReadBytes(std::string_view filePath, LoadType loadType);

  // As UTF-8. A byte-order mark says how the file is encoded, and is left out.
  static std::optional<std::string> ReadText(std::string_view filePath, LoadType loadType);

  // Replaces the file. An empty text is refused.
  static bool WriteText(std::string_view text, std::string_view path);
};

}  // namespace Game
