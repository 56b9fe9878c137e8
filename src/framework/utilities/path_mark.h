#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Game {

// A line of points that a scene lays down for something to follow.
class PathMark : public engine::Component {
 public:
  std::vector<engine::Vec3> GetPath() const { return nodesList; }

  engine::Color pathColor{0, 1, 1, 1};
  // Whether the points count from the object, or from the world's origin.
  bool isLocal = true;
  std::vector<engine::Vec3> nodesList;
};

}  // namespace Game
