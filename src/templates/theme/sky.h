/*
 * Makes a material from the built-in sky shader and gives it three colours, under property names
 * that must match the shader's own.
 */
#pragma once

#include <memory>

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/material.h"

namespace templates {

inline std::shared_ptr<engine::Material> Sky(engine::Color top, engine::Color horizon, engine::Color bottom) {
  auto sky = engine::Material::Of(engine::shaders::kSky);
  sky->SetColor("_TopColor", top);
  sky->SetColor("_HorizonColor", horizon);
  sky->SetColor("_BottomColor", bottom);
  return sky;
}

}  // namespace templates
