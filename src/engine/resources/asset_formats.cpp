#include "engine/resources/asset_formats.h"

namespace engine {
namespace {

std::shared_ptr<Asset> DecodeBlob(std::string bytes) { return std::make_shared<Blob>(std::move(bytes)); }

constexpr AssetFormat kFormats[] = {
    {".bytes", DecodeBlob},
    {".json", DecodeBlob},
    {".txt", DecodeBlob},
};

}  // namespace

std::span<const AssetFormat> AssetFormats() { return kFormats; }

}  // namespace engine
