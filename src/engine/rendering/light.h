#pragma once

#include "engine/core/color.h"
#include "engine/rendering/listed.h"

namespace engine {

enum class Shadows { None, Hard, Soft };

// A sun that shines along its object's forward axis. Only one light shines at a time.
class Light : public Listed<Light> {
 public:
  // Of the live lights, one that casts shadows comes before one that does not, and then the brightest. May be null.
  static const Light* Shining();

  Color color = kWhite;
  // At 1, a face in full light shows about its own colour.
  float intensity = 1;
  Shadows shadows = Shadows::None;
  // How much of this light a shadow takes away, from 0 to 1.
  float shadowStrength = 1;
  // How fine its shadows are, in texels to a world unit, as far as the shadow map's size allows.
  float shadowDetail = 8;
};

}  // namespace engine
