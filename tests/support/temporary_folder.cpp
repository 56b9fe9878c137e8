/*
 * Makes a folder with a unique name, writes files below it and removes it all at the end.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/files.h"

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "orvella-XXXXXX";
  // mkdtemp fills in the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  if (!engine::WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
  return file;
}
