#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/rendering/material.h"

namespace engine {

// What surrounds the scene, for all cameras.
struct Environment {
  // The running Engine's, to read and to change.
  static Environment& Current();

  // A material of the sky shader, for the cameras that clear to the sky.
  std::shared_ptr<Material> sky;

  // The light that reaches every face; those that look down get a little less of it.
  Color ambient = Color::Hex(0xC9C6D2);

  // Fog thickens evenly between two distances from the camera.
  bool hasFog = false;
  Color fogColor = Color::Grey(0.5f);
  float fogStart = 100;
  float fogEnd = 400;
};

}  // namespace engine
