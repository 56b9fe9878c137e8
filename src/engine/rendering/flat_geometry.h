#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"

namespace engine {

// What is drawn on the screen after all cameras: in the order given, from both sides, with no regard to depth.
struct FlatGeometry {
  struct Vertex {
    // In screen points.
    Vec2 position{0};
    Vec2 uv{0};
    // With straight alpha.
    Color color = kWhite;
  };

  // What triangles must have in common to be drawn in one go.
  struct Style {
    // Null is plain white.
    std::shared_ptr<const Texture> texture;
    // Null is the interface shader. A material's shader gets the texture as "_MainTex".
    std::shared_ptr<const Material> material;

    bool operator==(const Style&) const = default;
  };

  // The next `indexCount` indices.
  struct Batch {
    Style style;
    int indexCount = 0;
  };

  // Joins the last batch when that has the same style. The polygon is drawn as a fan from its first corner.
  void AddPolygon(const Style& style, std::span<const Vertex> corners);

  // Set by the renderer before the source is asked: the size of the surface that is drawn on, over the screen's.
  float pixelsPerPoint = 1;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;

  // Fills the empty geometry each time the screen is drawn. The interface sets it.
  static inline std::function<void(FlatGeometry&)> source;
};

}  // namespace engine
