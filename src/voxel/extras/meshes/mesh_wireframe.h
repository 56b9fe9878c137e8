#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/rendering/line_painter.h"
#include "engine/rendering/mesh_view.h"

// Outlines every triangle of a mesh, at its own object's place.
class MeshWireframe : public engine::LinePainter {
 public:
  engine::Color LineColor = engine::kWhite;
  std::shared_ptr<engine::Material> LineMat;
  engine::Ref<engine::MeshView> meshFilter;

  engine::Lines OnDrawLines(const engine::Camera& camera) override;
};
