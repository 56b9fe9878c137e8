#pragma once

#include <memory>

#include "engine/rendering/render_target.h"
#include "engine/scene/component.h"

// Makes the camera on its object, if there is one, draw depths into a texture.
class RenderVoxelDepth : public engine::Component {
 public:
  std::shared_ptr<engine::RenderTarget> depthTexture;

  void OnCreate() override;
};
