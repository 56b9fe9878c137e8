#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace bake {

// The baked files. They stay in memory until every step has succeeded, so a failed bake changes nothing on disk.
class Output {
 public:
  // Adds a file under its path in the resources, such as "Sounds/button.wav". Any thread may call it.
  // A path that is already taken is a BakeError.
  void Put(const std::filesystem::path& path, std::string bytes);

  // Makes the folder hold exactly these files. It refuses to replace a folder that no bake has made.
  void Publish(const std::filesystem::path& folder) const;

 private:
  std::mutex mutex_;
  std::map<std::filesystem::path, std::string> files_;
};

}  // namespace bake
