#include "engine/resources/asset_formats.h"

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

std::shared_ptr<Asset> DecodeBlob(std::string bytes) { return std::make_shared<Blob>(std::move(bytes)); }

std::shared_ptr<Asset> DecodeSound(std::string bytes) { return AudioClip::FromWav(bytes); }

constexpr AssetFormat kFormats[] = {
    {".bytes", DecodeBlob},
    {".json", DecodeBlob},
    {".txt", DecodeBlob},
    {".wav", DecodeSound},
};

}  // namespace

std::span<const AssetFormat> AssetFormats() { return kFormats; }

}  // namespace engine
