#pragma once

#include <filesystem>
#include <string>

#include "engine/device/platform.h"

namespace engine {

// The phone, as the game sees it.
class Device {
 public:
  static const DeviceProfile& Profile() { return Platform::Current().device; }
  static bool IsAndroid() { return Profile().kind == DeviceKind::Android; }
  static Vec2i Screen() { return Profile().screen; }

  static bool IsNetworkReachable();

  // Opens a web or mail address with the system's handler. Nothing happens when there is none.
  static void OpenAddress(const std::string& address);

  // The path under which this process reaches a path of the device.
  static std::filesystem::path HostPath(const std::filesystem::path& devicePath);

  // The frame rate that the game asks for; 0 leaves it to the display.
  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  static inline int targetFrameRate_ = 0;
};

}  // namespace engine
