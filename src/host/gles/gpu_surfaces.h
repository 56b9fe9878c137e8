#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/rendering/texture.h"
#include "host/gles/gl_object.h"
#include "host/gles/statistics.h"

namespace host {

// A texture's picture: premultiplied and with mipmaps, or as it is when it is read texel by texel.
class GpuTexture {
 public:
  // Binds it to the active unit, and uploads the picture if that has changed.
  void Bind(const engine::Texture& texture, Statistics& statistics);

 private:
  GlTexture name_;
  engine::Revision revision_ = 0;
};

// A render target's colours and depths.
class GpuTarget {
 public:
  // Makes it the framebuffer. The first call gives it its size and clears it to black.
  void Bind(engine::Vec2i size);

 private:
  GlFramebuffer framebuffer_;
  GlRenderbuffer colors_;
  GlRenderbuffer depths_;
  bool hasStorage_ = false;
};

// A square of depths that is drawn from the light and then compared against.
class GpuShadowMap {
 public:
  // Makes it the framebuffer, of that size, with the area cleared and the drawing kept to it. Without an area, or at
  // another size, that is the whole map. Gives what it has cleared.
  engine::Rect BeginDrawing(int size, std::optional<engine::Rect> area);

  // Makes the backdrop the framebuffer, of the map's size and wholly cleared: a second square of depths that an area
  // of the map can start from.
  void BeginBackdrop();

  // As BeginDrawing with an area, but the area starts as the backdrop has it.
  engine::Rect BeginFromBackdrop(engine::Rect area);

  // Binds it to the active unit.
  void BindForSampling() const { glBindTexture(GL_TEXTURE_2D, depths_); }

  int Size() const { return size_; }

 private:
  GlFramebuffer framebuffer_;
  GlTexture depths_;
  int size_ = 0;

  GlFramebuffer backdropFramebuffer_;
  GlRenderbuffer backdropDepths_;
  int backdropSize_ = 0;
};

}  // namespace host
