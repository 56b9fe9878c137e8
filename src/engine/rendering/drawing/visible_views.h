#pragma once

#include <vector>

#include "engine/rendering/camera.h"
#include "engine/rendering/graphics_device.h"

namespace engine {

// A call for each live mesh view that has something to show on a layer that the camera sees.
struct ViewCalls {
  // Those that reach into the camera's view, in the order of drawing: before the sky, and after it.
  std::vector<DrawCall> opaque;
  std::vector<DrawCall> transparent;
  // Those that cast shadows, in view or not.
  std::vector<Mesh::Piece> casters;
};

ViewCalls CollectViews(const Camera& camera, const Mat4& view, const Mat4& projection);

// Whether there is a material that a call can be made with.
bool IsUsable(const Material* material);

}  // namespace engine
