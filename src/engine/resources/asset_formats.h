#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace engine {

// A kind of resource file. `decode` may run on the worker thread, and gives null for bytes it cannot read.
struct AssetFormat {
  std::string_view extension;
  std::shared_ptr<Asset> (*decode)(std::string bytes);
};

std::span<const AssetFormat> AssetFormats();

}  // namespace engine
