#pragma once

#include <string>
#include <string_view>

#include "data/tables/table.h"

namespace table {

// The bytes of the resource "Config" that holds these tables.
std::string WriteTableFile(const Table& tables);

// A table file with a sound header before the given tagged fields.
std::string SealTableFile(std::string_view body);

}  // namespace table
