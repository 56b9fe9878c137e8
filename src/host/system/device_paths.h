#pragma once

#include <filesystem>

namespace host {

// Leads a path in the phone's picture folder into `pictures`. Any other path stays as it is.
std::filesystem::path MapDevicePath(const std::filesystem::path& devicePath, const std::filesystem::path& pictures);

}  // namespace host
