#pragma once

#include <compare>
#include <string>

#include "engine/rendering/light.h"

namespace host {

// What a pass asks of a shader. Each variant is compiled by itself, so that no pixel pays for what is switched off.
struct Variant {
  engine::Shadows shadows = engine::Shadows::None;
  bool hasFog = false;

  auto operator<=>(const Variant&) const = default;
};

// The GLSL that comes before a shader's own stages, as ShaderDefinition describes it.
std::string VertexPrelude(Variant variant, bool hasFlatFaces);
std::string FragmentPrelude(Variant variant, bool hasFlatFaces);

}  // namespace host
