#pragma once

#include <memory>
#include <utility>

#include "engine/core/picture.h"
#include "engine/rendering/identity.h"
#include "engine/resources/asset.h"

namespace engine {

// A picture that shaders can sample: smoothly, with mipmaps, and with its edge pixels going on beyond the edge.
// The picture's alpha is straight; what a shader samples is premultiplied, so clear pixels leave no fringe.
class Texture : public Asset {
 public:
  enum class Sampling {
    Smooth,
    // Texels are read one by one, as they are stored, alpha included, from a single level: a table, not a picture.
    Exact,
  };

  explicit Texture(Picture picture, Sampling sampling = Sampling::Smooth)
      : picture_(std::move(picture)), sampling_(sampling) {}

  int Width() const { return picture_.width; }
  int Height() const { return picture_.height; }
  Vec2 Size() const { return {Width(), Height()}; }

  const Picture& Pixels() const { return picture_; }
  // Counted from the bottom left; a place outside gives the nearest pixel.
  Color Pixel(int x, int y) const;

  // The whole picture is uploaded again when it is next drawn.
  void SetPixels(Picture picture);

  Revision GetRevision() const { return revision_; }
  const Identity& GetIdentity() const { return identity_; }
  Sampling GetSampling() const { return sampling_; }

 private:
  Picture picture_;
  Sampling sampling_;
  Revision revision_ = NextRevision();
  Identity identity_;
};

// What a ".png" resource loads as: a texture for the interface to show, one canvas unit to the pixel.
class Sprite : public Asset {
 public:
  explicit Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
  explicit Sprite(Picture picture) : Sprite(std::make_shared<Texture>(std::move(picture))) {}

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  Vec2 Size() const { return texture_->Size(); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
