#pragma once

#include <memory>
#include <vector>

#include "engine/rendering/listed.h"
#include "engine/rendering/material.h"

namespace engine {

class Camera;

// Lines one pixel wide, each from one point to the next: the first two, the second two and so on.
struct Lines {
  // Usually of the lines shader. Without one nothing is drawn.
  std::shared_ptr<const Material> material;
  // From the points' space to the world.
  Mat4 matrix{1};
  std::vector<Vec3> points;
};

// The base of a component that draws lines anew after each camera that sees its layer has drawn its meshes.
class LinePainter : public Listed<LinePainter> {
 public:
  // Must not change the scene.
  virtual Lines OnDrawLines(const Camera& camera) = 0;
};

}  // namespace engine
