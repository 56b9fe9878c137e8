/*
 * Reads and replaces a texture's picture; each replacement takes a new revision.
 */
#include "engine/rendering/texture.h"

#include <algorithm>

namespace engine {

Color Texture::Pixel(int x, int y) const {
  // Without pixels the upper bounds below could be -1, under the lower ones, which std::clamp does
  // not allow.
  if (picture_.pixels.empty()) return kTransparent;
  return picture_.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
}

void Texture::SetPixels(Picture picture) {
  picture_ = std::move(picture);
  revision_ = NextRevision();
}

}  // namespace engine
