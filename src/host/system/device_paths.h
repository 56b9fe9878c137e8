#pragma once

#include <filesystem>

namespace host {

inline constexpr char kPhonePictures[] = "/sdcard/DCIM";

// Leads a path in the device's picture folder into `pictures`. Any other path stays as it is.
std::filesystem::path MapDevicePath(const std::filesystem::path& devicePath, const std::filesystem::path& pictures,
                                    const std::filesystem::path& devicePictures = kPhonePictures);

}  // namespace host
