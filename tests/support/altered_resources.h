#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/temporary_folder.h"

// The baked resources in a folder of the test's own, where it can damage or replace some of them.
class AlteredResources {
 public:
  AlteredResources();

  const std::filesystem::path& Path() const { return folder_.Path(); }
  // What makes the game use them.
  std::string Argument() const { return "--resources=" + Path().string(); }

  // Without bytes, the file goes missing.
  void Replace(const std::filesystem::path& file, std::optional<std::string_view> bytes) const;

 private:
  TemporaryFolder folder_;
};
