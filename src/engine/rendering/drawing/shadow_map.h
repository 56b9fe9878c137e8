#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/rendering/graphics_device.h"
#include "engine/rendering/light.h"

namespace engine {

// Keeps the device's shadow map up to date. The map is fitted around the casters, not around a camera's view, so it is
// drawn again only when the casters change or move as seen from the light; and while the fit holds, only where those
// that changed lie now or lay before.
class ShadowMap {
 public:
  // The casters' matrices lead to the world. Gives nothing when there are no shadows.
  std::optional<Lighting::Shadow> Update(GraphicsDevice& device, const Light& light, std::vector<Mesh::Piece> casters);

 private:
  struct Imprint {
    explicit Imprint(const Mesh::Piece& caster);
    bool Matches(const Imprint& other) const;

    Revision positions;
    Revision indices;
    Mat4 matrix;
    Rect onMap;  // In clip space.
  };

  // In pixels of a map of that size; none when the whole map is to be drawn.
  std::optional<Rect> ChangedArea(const std::vector<Imprint>& imprints, int size) const;

  std::vector<Imprint> drawn_;
  int drawnSize_ = 0;
};

}  // namespace engine
