#pragma once

#include <filesystem>

namespace host {

// The folder of the player's files, held by this process alone for as long as the object lives.
// The hold ends with the process, however that ends.
class DataFolder {
 public:
  // Makes the folder if it is missing. Throws when it cannot, or when another process holds it.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace host
