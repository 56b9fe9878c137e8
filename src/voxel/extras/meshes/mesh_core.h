#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Every frame, gives the MeshView of its object a closed star around the z axis. The surface runs through five rings:
// the inner and the outer edge of the top, the middle, and the outer and the inner edge of the bottom.
// Settings out of range are corrected in place.
class MeshCore : public engine::Component {
 public:
  static constexpr int kRings = 5;

  bool sophisticated = false;  // Normals point away from the axis, not from each face.
  bool star = true;            // Off, minSize follows maxsize so that the outline is a regular polygon.
  int line = 5;                // How many points the star has.

  std::array<float, kRings> maxsize{0, 0, 5, 0, 0};  // Each ring's radius at the points,
  std::array<float, kRings> minSize{0, 0, 1, 0, 0};  // and between them.
  float high = 1;                                    // The z of the top.
  float low = -1;                                    // The z of the bottom.

  void OnFrame() override;

 private:
  void CorrectSettings();
  std::vector<engine::Vec3> Triangles() const;
  std::vector<engine::Vec3> NormalsOf(const std::vector<engine::Vec3>& triangles) const;
};
