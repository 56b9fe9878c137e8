#pragma once

#include "engine/core/math.h"
#include "engine/rendering/identity.h"
#include "engine/resources/asset.h"

namespace engine {

// A surface with a depth buffer that cameras can draw into in place of the screen. Renderer::Read gives its pixels.
class RenderTarget : public Asset {
 public:
  explicit RenderTarget(Vec2i size) : size_(glm::max(size, 1)) {}

  Vec2i Size() const { return size_; }
  const Identity& GetIdentity() const { return identity_; }

 private:
  const Vec2i size_;
  Identity identity_;
};

}  // namespace engine
