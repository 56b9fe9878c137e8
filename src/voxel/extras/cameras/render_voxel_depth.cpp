/*
 * Hands the texture to the camera once, on creation, so depthTexture must be set before then.
 */
#include "voxel/extras/cameras/render_voxel_depth.h"

#include "engine/rendering/camera.h"
#include "engine/scene/scene_object.h"

void RenderVoxelDepth::OnCreate() {
  engine::Camera* depthCamera = Object().Get<engine::Camera>();
  if (!depthCamera) return;
  depthCamera->drawsDepth = true;
  depthCamera->target = depthTexture;
}
