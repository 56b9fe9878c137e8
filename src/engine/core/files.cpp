/*
 * Reads and writes whole files and reports failure through the return value; a write fills a draft
 * beside the target and renames it over the target only when all bytes went through.
 */
#include "engine/core/files.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code error;
  // Renaming would put a plain file in the place of a device or a pipe.
  if (std::filesystem::is_other(file, error)) return false;

  const std::filesystem::path draft = file.string() + ".draft";
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // rename.
  stream.close();

  if (stream) std::filesystem::rename(draft, file, error);
  if (stream && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace engine
