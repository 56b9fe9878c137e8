#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

// Stops the bake. Its text is the one line that the author reads: "file: reason".
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace bake
