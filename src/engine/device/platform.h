#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class HttpClient;
class Mixer;
class GraphicsDevice;
class PreferenceStore;
class TextEngine;

enum class DeviceKind { Android, IPhone, Desktop };

// What the device says about itself. It does not change during a run.
struct DeviceProfile {
  DeviceKind kind = DeviceKind::Android;
  // In pixels: the one screen that the game sees, whatever the size of the host's window.
  Vec2i screen{1080, 1920};
  float dotsPerInch = 420;
  // Language and country, such as "th", "pt_BR" or "zh_TW".
  std::string locale = "en_US";
  std::string model;
  std::string systemVersion;
  std::string applicationVersion;
};

// All that the engine needs from its host. A service that is left null is done without.
// The services must outlive the Engine.
struct Platform {
  // The platform of the running Engine.
  static const Platform& Current();

  DeviceProfile device;
  std::filesystem::path resources;
  std::uint64_t seed = 0;

  std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
  // Hands a web or mail address to the system's handler.
  std::function<void(const std::string& address)> openAddress;
  // Where a path of the device, such as its picture folder, lies on the host.
  std::function<std::filesystem::path(const std::filesystem::path& devicePath)> mapPath;
  std::function<bool()> isNetworkReachable;

  PreferenceStore* store = nullptr;
  GraphicsDevice* graphics = nullptr;
  TextEngine* text = nullptr;
  Mixer* mixer = nullptr;
  HttpClient* http = nullptr;
};

}  // namespace engine
