#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name as its source spells it, with and without its namespaces.
std::string FullClassName(const std::type_info& type);
std::string ClassName(const std::type_info& type);

}  // namespace engine
