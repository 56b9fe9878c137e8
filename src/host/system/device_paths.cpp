#include "host/system/device_paths.h"

namespace host {

std::filesystem::path MapDevicePath(const std::filesystem::path& devicePath, const std::filesystem::path& pictures) {
  constexpr char kDevicePictures[] = "/sdcard/DCIM";
  const std::filesystem::path inside = devicePath.lexically_normal().lexically_relative(kDevicePictures);
  return inside.empty() || *inside.begin() == ".." ? devicePath : pictures / inside;
}

}  // namespace host
