#pragma once

#include <cstddef>

namespace host {

// The work that a device has done since it was made.
struct Statistics {
  // Each clears a surface, or draws on it, or both.
  size_t passes = 0;
  size_t uploadedBytes = 0;
  size_t drawnIndices = 0;
  // Each is one hand-over of indices to the driver.
  size_t drawCalls = 0;
  size_t shadowMaps = 0;
  // Of those maps, those cleared and drawn again.
  size_t shadowPixels = 0;
  // The meshes, textures, shaders and targets that it holds copies of now.
  size_t heldCopies = 0;
};

}  // namespace host
