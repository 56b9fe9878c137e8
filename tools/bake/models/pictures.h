#pragma once

#include <span>

#include "bake/models/model.h"
#include "engine/core/picture.h"

namespace bake {

// The painting face on transparency, in whole pixels per cell, as large as fits a square of that side.
engine::Picture Thumbnail(const Model& model, int side);

// Every model from the front, from a three-quarter view and from behind, for the author to look over.
engine::Picture ContactSheet(std::span<const Model> models);

}  // namespace bake
