#pragma once

#include <optional>
#include <string>

#include "data/cells/cell_file.h"

// Why these cells could not be painted to the end with a palette of that many numbers, or nothing when they can.
std::optional<std::string> WhyUnpaintable(const CellMap& layers, int paletteSize);
