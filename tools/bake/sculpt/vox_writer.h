#pragma once

#include <span>
#include <string>

#include "bake/sculpt/clay.h"
#include "engine/core/color.h"

namespace bake {

// The bytes of a .vox file whose grid is `cells` of the clay. Element 0 of `colors` is colour 1.
std::string WriteVox(const Clay& clay, const CellBox& cells, std::span<const engine::Color8> colors);

}  // namespace bake
