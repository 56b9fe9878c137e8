/*
 * Moves a path between folders by its text alone, without looking at the disk.
 */
#include "host/system/device_paths.h"

namespace host {

std::filesystem::path MapDevicePath(const std::filesystem::path& devicePath, const std::filesystem::path& pictures,
                                    const std::filesystem::path& devicePictures) {
  const std::filesystem::path inside =
      devicePath.lexically_normal().lexically_relative(devicePictures.lexically_normal());
  // "/sdcard/DCIM/a.png" leaves "a.png", which is moved; "/sdcard/b.png" leaves "../b.png".
  return inside.empty() || *inside.begin() == ".." ? devicePath : pictures / inside;
}

}  // namespace host
