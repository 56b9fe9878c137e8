/*
 * Ties each file extension of a resource to the function that decodes its bytes.
 */
#include "engine/resources/asset_formats.h"

#include "engine/audio/audio_clip.h"
#include "engine/rendering/texture.h"

namespace engine {
namespace {

std::shared_ptr<Asset> DecodeBlob(std::string bytes) { return std::make_shared<Blob>(std::move(bytes)); }

std::shared_ptr<Asset> DecodeSound(std::string bytes) { return AudioClip::FromWav(bytes); }

std::shared_ptr<Asset> DecodeSprite(std::string bytes) {
  std::optional<Picture> picture = DecodePng(bytes);
  return picture ? std::make_shared<Sprite>(std::move(*picture)) : nullptr;
}

// The order counts: when several files differ only in extension, Assets::ReadResource takes the
// first one here, so ".json" goes before ".png".
constexpr AssetFormat kFormats[] = {
    {".bytes", DecodeBlob}, {".json", DecodeBlob}, {".png", DecodeSprite}, {".txt", DecodeBlob}, {".wav", DecodeSound},
};

}  // namespace

std::span<const AssetFormat> AssetFormats() { return kFormats; }

}  // namespace engine
