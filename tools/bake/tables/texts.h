#pragma once

#include <filesystem>
#include <vector>

#include "data/tables/rows.h"

namespace bake {

// The language table, from every file of the folder. A key that lacks a translation, or that two files hold, is a
// BakeError.
std::vector<table::languageDefine> ReadTexts(const std::filesystem::path& folder);

}  // namespace bake
