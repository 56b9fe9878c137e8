/*
 * Picks the one live light that shines; among equals, the first in the list wins.
 */
#include "engine/rendering/light.h"

#include <algorithm>
#include <utility>

namespace engine {

const Light* Light::Shining() {
  if (Live().empty()) return nullptr;
  return std::ranges::max(
      Live(), {}, [](const Light* light) { return std::pair(light->shadows != Shadows::None, light->intensity); });
}

}  // namespace engine
