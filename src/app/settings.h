#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/device/platform.h"
#include "services/service_settings.h"

namespace app {

using services::AdFill;

// What can be set for a run, the outside services' part included, with the defaults. settings.cpp has the keys.
struct Settings : services::ServiceSettings {
  // The defaults, then the JSON object in `file` if there is one, then each "KEY=VALUE" of `overrides`.
  // An unknown key or a bad value throws, with one line for the player.
  static Settings Read(const std::filesystem::path& file, std::span<const std::string> overrides);

  // A line for each key, for the programs' help.
  static std::string Help();

  engine::DeviceKind device = engine::DeviceKind::Android;
  engine::Vec2i screen{1080, 1920};
  // Empty for the user's own locale.
  std::string language;
  // Nothing for a seed from the clock.
  std::optional<std::uint64_t> seed;
  bool keepsLog = false;
  std::string trackerAppId;
  std::string storeHost = "store.orvella.example";
  std::string feedbackAddress = "feedback@orvella.example";
};

}  // namespace app
