#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "host/system/data_folder.h"

namespace app {

// What the command line asks for. An empty folder stands for its default.
struct LaunchOptions {
  std::filesystem::path data;
  std::filesystem::path resources;
  // Each is "KEY=VALUE".
  std::vector<std::string> settings;
};

// The folders and settings of one run. It holds the data folder against other runs.
struct Launch {
  // Throws, with one line for the player, when a folder or a setting is not usable.
  explicit Launch(const LaunchOptions& options);

  host::DataFolder data;
  Settings settings;
  std::filesystem::path resources;
  // Where the device's picture folder lies.
  std::filesystem::path pictures;
};

// The `main` of a program that runs the game: reads the command line and gives the exit code of `run`.
// Whatever is thrown on the way becomes one line on stderr.
int RunProgram(int argc, char** argv, const std::string& description, const std::function<int(const Launch&)>& run);

}  // namespace app
