#pragma once

#include "engine/scene/component.h"

// On its first frame, replaces its object's children with one white mesh. The object must be neither turned nor scaled.
class meshcom : public engine::Component {
 public:
  void CombineMesh();

  void OnFirstFrame() override { CombineMesh(); }
};
