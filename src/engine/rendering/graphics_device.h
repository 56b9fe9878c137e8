#pragma once

#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/picture.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/render_target.h"

namespace engine {

// Each struct here lists its fields once, in Fields(). The frame record notes them from that list, and does not build
// while a struct has a field that the list leaves out, so that no change to what the device is handed goes unseen.

struct IndexRange {
  size_t first = 0;
  size_t count = 0;

  static constexpr auto Fields() { return std::tuple(&IndexRange::first, &IndexRange::count); }
};

// A drawable mesh, with a material that has a shader.
struct DrawCall {
  const Mesh* mesh;
  const Material* material;
  Mat4 matrix{1};
  const MaterialOverrides* overrides = nullptr;
  // The whole mesh unless set.
  std::optional<IndexRange> range;

  static constexpr auto Fields() {
    return std::tuple(&DrawCall::mesh, &DrawCall::material, &DrawCall::matrix, &DrawCall::overrides, &DrawCall::range);
  }
};

// What the shaders' Lit, Shadow and Fogged work from.
struct Lighting {
  struct Shadow {
    // From the world to the clip space in which the shadow map was drawn.
    Mat4 matrix;
    // The width of one of the map's pixels in the world.
    float texel;
    float strength;
    bool isSoft;

    static constexpr auto Fields() {
      return std::tuple(&Shadow::matrix, &Shadow::texel, &Shadow::strength, &Shadow::isSoft);
    }
  };
  struct Fog {
    Color color;
    float start;
    float end;

    static constexpr auto Fields() { return std::tuple(&Fog::color, &Fog::start, &Fog::end); }
  };

  Color ambient = kWhite;
  Color sun = kBlack;
  Vec3 towardsSun = kUp;
  std::optional<Shadow> shadow;
  std::optional<Fog> fog;

  static constexpr auto Fields() {
    return std::tuple(&Lighting::ambient, &Lighting::sun, &Lighting::towardsSun, &Lighting::shadow, &Lighting::fog);
  }
};

// A rectangle of whole pixels to draw into.
struct Surface {
  // Null is the window.
  const RenderTarget* target = nullptr;
  Rect viewport;

  static constexpr auto Fields() { return std::tuple(&Surface::target, &Surface::viewport); }
};

// Clears a surface, if asked to, and makes the calls in their order.
struct RenderPass {
  Surface surface;
  std::optional<Color> clearColor;
  bool clearsDepth = false;
  Mat4 view{1};
  Mat4 projection{1};
  Lighting lighting;
  std::vector<DrawCall> calls;

  static constexpr auto Fields() {
    return std::tuple(&RenderPass::surface, &RenderPass::clearColor, &RenderPass::clearsDepth, &RenderPass::view,
                      &RenderPass::projection, &RenderPass::lighting, &RenderPass::calls);
  }
};

// The host's means of drawing. It keeps copies of the assets that it meets, and renews them by their revisions.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  virtual void Draw(const RenderPass& pass) = 0;

  // Replaces the one shadow map with a square of `size` pixels. The casters' matrices lead to its clip space. Given an
  // area, in the map's pixels, only that is drawn again and the rest is kept; the map must have that size already.
  virtual void DrawShadowMap(int size, std::span<const Mesh::Piece> casters, std::optional<Rect> area) = 0;

  // Opaque; black where nothing has been drawn.
  virtual Picture Read(const RenderTarget& target) = 0;

  // Frees its copies of the assets that have gone.
  virtual void ReleaseUnused() = 0;
};

}  // namespace engine
