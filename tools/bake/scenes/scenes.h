#pragma once

#include <filesystem>
#include <span>

#include "bake/models/model.h"
#include "bake/output.h"
#include "bake/tables/catalogue.h"

namespace bake {

// The catalogue's scenes from their descriptions in `folder`: the list of them, their shapes and their pictures.
// A scene without a description is listed with no terrain.
void BakeScenes(const std::filesystem::path& folder, const Catalogue& catalogue, std::span<const Model> models,
                Output& output);

}  // namespace bake
