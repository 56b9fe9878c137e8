/*
 * Holds the GL storage behind textures, render targets and the shadow map. Storage is made or
 * filled at a bind, when the remembered revision, size or flag shows that it is due; std::exchange
 * tests and updates that memory in one step. The shadow map keeps a second surface of depths, the
 * backdrop, which takes its size from the map, so BeginDrawing must have set that size before the
 * backdrop is used. The Begin methods leave viewport, scissor and depth mask set for the drawing
 * that follows.
 */
#include "host/gles/gpu_surfaces.h"

using namespace engine;

namespace host {
namespace {

// Weighting colours by alpha keeps transparent texels from bleeding into their neighbours when
// filtered. Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
// division would give 1.
std::vector<Color8> Premultiplied(std::vector<Color8> pixels) {
  for (Color8& pixel : pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return pixels;
}

void SetSampling(GLint minifying, GLint magnifying = GL_LINEAR) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Works on the framebuffer that is bound, so the caller binds its own first.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Vec2i size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// The map's and the backdrop's, which must be the same for a copy from one to the other.
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT16;

// Keeps what follows to the area, which is to be written.
void KeepTo(const Rect& area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.min.x, area.min.y, area.Width(), area.Height());
  glDepthMask(GL_TRUE);
}

void ClearWholly(GLbitfield buffers) {
  // Both the scissor and the depth mask limit glClear, and earlier drawing may have left either
  // one set.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(buffers);
}

}  // namespace

void GpuTexture::Bind(const Texture& texture, Statistics& statistics) {
  glBindTexture(GL_TEXTURE_2D, name_);
  if (std::exchange(revision_, texture.GetRevision()) == texture.GetRevision()) return;
  const Picture nothing(1, 1);
  // A texture without pixels gets an image of one texel, so that there is something to upload.
  const Picture& picture = texture.Pixels().pixels.empty() ? nothing : texture.Pixels();
  const auto upload = [&](const Color8* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  };
  // Counts the full-size picture only, not the mipmaps that GL makes from it.
  statistics.uploadedBytes += picture.pixels.size() * sizeof(Color8);
  if (texture.GetSampling() == Texture::Sampling::Exact) {
    upload(picture.pixels.data());
    // GL's default minifying filter wants mipmaps, and none are made on this path.
    SetSampling(GL_NEAREST, GL_NEAREST);
    return;
  }
  upload(Premultiplied(picture.pixels).data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two mipmaps would double a software renderer's work for little gain.
  SetSampling(GL_LINEAR_MIPMAP_NEAREST);
}

void GpuTarget::Bind(Vec2i size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (std::exchange(hasStorage_, true)) return;
  Attach(GL_COLOR_ATTACHMENT0, colors_, GL_RGBA8, size);
  Attach(GL_DEPTH_ATTACHMENT, depths_, GL_DEPTH_COMPONENT24, size);
  // New storage has undefined contents.
  ClearWholly(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Rect GpuShadowMap::BeginDrawing(int size, std::optional<Rect> area) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (std::exchange(size_, size) != size) {
    // The new storage holds nothing worth keeping, so an area alone would leave the rest
    // undefined.
    area.reset();
    glBindTexture(GL_TEXTURE_2D, depths_);
    glTexImage2D(GL_TEXTURE_2D, 0, kDepthFormat, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    SetSampling(GL_LINEAR);
    // Makes a lookup return the result of a depth comparison, as the prelude's sampler2DShadow
    // requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
  }
  // The viewport spans the whole map even for an area, so that casters land on the same texels
  // either way; the scissor does the confining.
  glViewport(0, 0, size, size);
  if (!area) {
    ClearWholly(GL_DEPTH_BUFFER_BIT);
    return {Vec2(0), Vec2(size)};
  }
  KeepTo(*area);
  glClear(GL_DEPTH_BUFFER_BIT);
  return *area;
}

void GpuShadowMap::BeginBackdrop() {
  glBindFramebuffer(GL_FRAMEBUFFER, backdropFramebuffer_);
  if (std::exchange(backdropSize_, size_) != size_)
    Attach(GL_DEPTH_ATTACHMENT, backdropDepths_, kDepthFormat, Vec2i(size_));
  glViewport(0, 0, size_, size_);
  ClearWholly(GL_DEPTH_BUFFER_BIT);
}

Rect GpuShadowMap::BeginFromBackdrop(Rect area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, backdropFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // The scissor bounds the copy below as well as the casters drawn after it.
  KeepTo(area);
  const Vec2i low = area.min, high = area.max;
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // Ends the split between reading and drawing, so that later calls find the map bound for both.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return area;
}

}  // namespace host
