#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace templates {

// Shows a ".vox" resource around its object's origin, one unit to a cell. It is read and meshed when the object is
// first active, so a model that waits in its place costs nothing.
class VoxelShape : public engine::Component {
 public:
  std::string path;
  engine::Color tint = engine::kWhite;
  bool castsShadows = true;

 private:
  void OnEnable() override;
};

}  // namespace templates
