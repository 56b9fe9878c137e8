#pragma once

#include <filesystem>

#include "engine/core/picture.h"

namespace bake {

// Draws the file at the size that it states; it may use other pictures of its own folder and below.
// Transparent pixels take the colour of their neighbours, so that a scaled picture gets no dark fringe.
// Throws when the file is not an SVG drawing with a width and a height.
engine::Picture RenderSvg(const std::filesystem::path& file);

}  // namespace bake
